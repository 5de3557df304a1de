/*
 * Implements the field rules the foundation model engine is given for every app record. read turns
 * a JSON member into a value, write turns a value into JSON, hash and text give its hash and
 * printed form, and record and recordHash assemble a whole record from its fields. Each rule picks
 * its branch at compile time from the field type, unwrapping Required first and recursing into
 * nested records and vectors. The WD_APP_RECORD_DEFINE macros connect a record's Fields to the
 * engine with these rules.
 */
#pragma once
// The reading, writing, hashing and printing rules of the app records. Include only in record .cpp files.
//
// Text form: Name(field: value, ...); null "null", texts unquoted, enum values "EnumName.value",
// date-times "yyyy-MM-dd HH:mm:ss.mmm[uuu][Z]", lists "[a, b]"; a field marked .redacted() never shows
// its value. JSON: every field, absent ones as null; enum values by name; date-times as ISO 8601 in their
// own zone ("Z" only for UTC). Readers are strict: a member of the wrong type fails the whole read.

#include <cmath>
#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/errors.h"
#include "foundation/model_engine.h"
#include "foundation/record_arguments.h"
#include "foundation/redaction.h"
#include "pelmor_connection/models/app_record.h"

namespace pelmor_connection {

namespace app_rules_detail {
// Compile-time tests for std::vector and Required; IsRequired also gives the wrapped type so read
// can recurse on it.
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsRequired : std::false_type {};
template <class T>
struct IsRequired<foundation::Required<T>> : std::true_type {
  using type = T;
};
}  // namespace app_rules_detail

// A record class of this package: its operations are declared by WD_APP_RECORD_OPERATIONS.
template <class T>
concept AppRecord = requires(const T& record) {
  // fromJson is not part of the concept, yet readPresent calls T::fromJson on any nested record,
  // so a nested record type also needs one, such as the one WD_APP_RECORD_DEFINE_READER defines.
  typename T::Fields;
  { record.toJson() } -> std::same_as<foundation::Json>;
  { record.hashCode() } -> std::same_as<int64_t>;
  { record.toString() } -> std::same_as<std::string>;
};

// Passed to the engine as its rule set; every member is static, so no instance is needed.
struct AppRules {
  using Json = foundation::Json;
  using FieldInfo = foundation::model::FieldInfo;

  template <class T>
  static constexpr bool isVector = app_rules_detail::IsVector<T>::value;
  template <class T>
  static constexpr bool isRequired = app_rules_detail::IsRequired<T>::value;

  // Nothing for a missing member or null; a value of the field's own JSON type; anything else throws.
  template <class T>
  static std::optional<T> read(const Json* value, const FieldInfo& field) {
    // A Required field is read as its inner type and then wrapped; on a missing or null member
    // this returns nothing and raises no error itself.
    if constexpr (isRequired<T>) {
      auto inner = read<typename app_rules_detail::IsRequired<T>::type>(value, field);
      if (!inner) return std::nullopt;
      return T(std::move(*inner));
    } else {
      // Missing and null are handled alike, so the result cannot tell them apart.
      if (!value || value->is_null()) return std::nullopt;
      return readPresent<T>(*value, field);
    }
  }

  [[noreturn]] static void missingRequired(std::string_view className, std::string_view key) {
    // E.g. "AddressModel.postAddresses: a value is required".
    throw foundation::TypeError(std::string(className) + "." + std::string(key) + ": a value is required");
  }

  template <class T>
  static Json write(const T& value, const FieldInfo& field) {
    // Required is unwrapped first so the wrapped value reaches the branches below.
    if constexpr (isRequired<T>) {
      return write(*value, field);
    } else if constexpr (std::is_same_v<T, foundation::DateTime>) {
      // Only a field marked with the date format loses its time; every other date-time keeps time
      // and zone.
      if (field.format == foundation::model::Format::date) return value.formatDate();
      return value.toIso8601String();
    } else if constexpr (foundation::model::TabledEnum<T>) {
      // Enums go out as their table text, e.g. AddressType::supplier as "supplier".
      return std::string(foundation::model::wireValue(value));
    } else if constexpr (AppRecord<T>) {
      return value.toJson();
    } else if constexpr (isVector<T>) {
      Json array = Json::array();
      // Each element is written with the list's field info, so a date format on the list applies
      // to every element.
      for (const auto& element : value) array.push_back(write(element, field));
      return array;
    } else {
      return Json(value);
    }
  }

  static constexpr bool writeAbsentAsNull = true;

  template <class T>
  static int64_t hash(const T& value) {
    if constexpr (isRequired<T>) {
      return hash(*value);
    } else if constexpr (std::is_same_v<T, bool>) {
      return value ? 1231 : 1237;
    } else if constexpr (std::is_same_v<T, int64_t>) {
      return value;
    } else if constexpr (std::is_same_v<T, double>) {
      return value == 0 ? 0 : static_cast<int64_t>(std::hash<double>{}(value));  // 0.0 == -0.0
    } else if constexpr (std::is_same_v<T, foundation::DateTime>) {
      // The same instant in UTC and in local time hashes apart, since the flag is mixed in as 1 or
      // 2.
      return combineHash(value.microsecondsSinceEpoch(), value.isUtc() ? 1 : 2);
    } else if constexpr (foundation::model::TabledEnum<T>) {
      // Index plus one, so the first constant hashes to 1, not 0; AddressType::other, fourth in
      // its table, hashes to 4.
      return static_cast<int64_t>(foundation::model::enumIndex(value)) + 1;
    } else if constexpr (AppRecord<T>) {
      return value.hashCode();
    } else if constexpr (isVector<T>) {
      // Starts at 1 and folds in each element in order: for int64 elements [2, 3], 1*31+2 = 33,
      // then 33*31+3 = 1026; an empty list hashes to 1.
      int64_t h = 1;
      for (const auto& element : value) h = combineHash(h, hash(element));
      return h;
    } else {
      // Any type not handled above must be std::string, or the build fails.
      static_assert(std::is_same_v<T, std::string>, "unsupported field type");
      return static_cast<int64_t>(std::hash<std::string>{}(value));
    }
  }

  static int64_t absentHash() { return 0x9E3779B9; }

  static int64_t combineHash(int64_t accumulated, int64_t next) {
    // The arithmetic runs on unsigned values so overflow wraps instead of being undefined; e.g.
    // combineHash(1, 5) = 1*31+5 = 36.
    return static_cast<int64_t>(static_cast<uint64_t>(accumulated) * 31 + static_cast<uint64_t>(next));
  }

  // Combines the hash of a record's fields with a value that stands for its type.
  static int64_t recordHash(std::string_view className, int64_t fieldsHash) {
    // The class name's hash goes in first, so the name takes part in the record's hash alongside
    // its fields.
    return combineHash(static_cast<int64_t>(std::hash<std::string_view>{}(className)), fieldsHash);
  }

  template <class T>
  static std::string text(const T& value, const FieldInfo& field) {
    if constexpr (isRequired<T>) {
      return text(*value, field);
    } else if constexpr (std::is_same_v<T, std::string>) {
      // A secret string is passed through foundation::redact; a plain string is printed as it is.
      return field.secret ? foundation::redact(value) : value;
    } else if (field.secret) {
      return std::string(foundation::redactedText);
    } else if constexpr (std::is_same_v<T, bool>) {
      return value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, int64_t>) {
      return std::to_string(value);
    } else if constexpr (std::is_same_v<T, double>) {
      return foundation::numberToText(value);
    } else if constexpr (std::is_same_v<T, foundation::DateTime>) {
      return value.toString();
    } else if constexpr (foundation::model::TabledEnum<T>) {
      // E.g. "AddressType.customer".
      return std::string(foundation::model::enumName<T>()) + "." +
             std::string(foundation::model::wireValue(value));
    } else if constexpr (AppRecord<T>) {
      return value.toString();
    } else {
      // Each element is printed with the list's field info, so a secret mark applies to every
      // element.
      static_assert(isVector<T>, "unsupported field type");
      std::string joined = "[";
      for (std::size_t i = 0; i < value.size(); ++i) {
        if (i > 0) joined += ", ";
        joined += text(value[i], field);
      }
      return joined + "]";
    }
  }

  // Name(key: value, ...)
  static std::string record(std::string_view className,
                            const std::vector<std::pair<std::string_view, std::string>>& parts) {
    // E.g. record("A", {{"x", "1"}, {"y", "null"}}) gives "A(x: 1, y: null)"; no parts give "A()".
    std::string out(className);
    out += "(";
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (i > 0) out += ", ";
      out += std::string(parts[i].first) + ": " + parts[i].second;
    }
    return out + ")";
  }

  // The fields of a record read from a JSON object; throws instead of giving a partial record.
  template <class Fields>
  static Fields readFields(const Json& value) {
    // The kind is checked here so the error names the record class rather than a member key.
    if (!value.is_object()) {
      throw foundation::TypeError(std::string(Fields::className) + ": expected a JSON object, got " +
                                  value.type_name());
    }
    return *foundation::model::Engine<AppRules, Fields>::fromJson(value);
  }

 private:
  // Raises TypeError with the member key, the expected kind and the JSON kind received.
  [[noreturn]] static void wrongType(const FieldInfo& field, std::string_view expected, const Json& value) {
    // The type only, never the value: the member may hold a secret.
    throw foundation::TypeError(std::string(field.key) + ": expected " + std::string(expected) + ", got " +
                                value.type_name());
  }

  template <class T>
  static T readPresent(const Json& value, const FieldInfo& field) {
    // Every branch checks the JSON kind before converting and throws through wrongType on a
    // mismatch.
    if constexpr (std::is_same_v<T, std::string>) {
      if (!value.is_string()) wrongType(field, "a string", value);
      return value.get<std::string>();
    } else if constexpr (std::is_same_v<T, int64_t>) {
      // Integers come only through foundation::jsonInteger; when it gives nothing the member
      // counts as the wrong kind.
      auto integer = foundation::jsonInteger(value);
      if (!integer) wrongType(field, "an integer", value);
      return *integer;
    } else if constexpr (std::is_same_v<T, double>) {
      // Any JSON number passes, so an integer member is read into a double too.
      if (!value.is_number()) wrongType(field, "a number", value);
      return value.get<double>();
    } else if constexpr (std::is_same_v<T, bool>) {
      if (!value.is_boolean()) wrongType(field, "a boolean", value);
      return value.get<bool>();
    } else if constexpr (std::is_same_v<T, foundation::DateTime>) {
      if (!value.is_string()) wrongType(field, "an ISO 8601 string", value);
      // A string that fails to parse raises FormatException, not TypeError, so callers can tell
      // bad text from a wrong kind.
      auto parsed = foundation::DateTime::tryParse(value.get_ref<const std::string&>());
      if (!parsed) throw foundation::FormatException(std::string(field.key) + ": invalid date-time");
      return *parsed;
    } else if constexpr (foundation::model::TabledEnum<T>) {
      if (!value.is_string()) wrongType(field, "a value name", value);
      // Names are matched through the enum's table; an unknown name raises ArgumentError.
      auto constant = foundation::model::enumFromText<T>(value.get_ref<const std::string&>());
      if (!constant) {
        throw foundation::ArgumentError(std::string(field.key) + ": \"" + value.get<std::string>() +
                                        "\" is no value of " + std::string(foundation::model::enumName<T>()));
      }
      return *constant;
    } else if constexpr (AppRecord<T>) {
      if (!value.is_object()) wrongType(field, "a JSON object", value);
      // Nested records are read by their own fromJson, which the reader macro below defines
      // through readFields.
      return T::fromJson(value);
    } else {
      static_assert(isVector<T>, "unsupported field type");
      if (!value.is_array()) wrongType(field, "an array", value);
      T elements;
      elements.reserve(value.size());
      for (const auto& element : value) {
        // A null element fails the whole read rather than being skipped.
        if (element.is_null()) wrongType(field, "no null elements", element);
        // Elements go to readPresent directly, since nulls were ruled out just above.
        elements.push_back(readPresent<typename T::value_type>(element, field));
      }
      return elements;
    }
  }
};

}  // namespace pelmor_connection

// Defines the operations declared by WD_APP_RECORD_OPERATIONS; the record keeps its fields in `_fields`.
#define WD_APP_RECORD_DEFINE(ClassName)                                                                      \
  ::foundation::Json ClassName::toJson() const {                                                             \
    return ::foundation::model::Engine<::pelmor_connection::AppRules, ClassName::Fields>::toJson(_fields);   \
  }                                                                                                          \
  bool ClassName::operator==(const ClassName& other) const {                                                 \
    return ::foundation::model::Engine<::pelmor_connection::AppRules, ClassName::Fields>::equals(            \
        _fields, other._fields);                                                                             \
  }                                                                                                          \
  int64_t ClassName::hashCode() const {                                                                      \
    return ::pelmor_connection::AppRules::recordHash(                                                        \
        ClassName::Fields::className,                                                                        \
        ::foundation::model::Engine<::pelmor_connection::AppRules, ClassName::Fields>::hashCode(_fields));   \
  }                                                                                                          \
  std::string ClassName::toString() const {                                                                  \
    return ::foundation::model::Engine<::pelmor_connection::AppRules, ClassName::Fields>::toString(_fields); \
  }

// Defines the JSON reader declared by WD_APP_RECORD_READER.
#define WD_APP_RECORD_DEFINE_READER(ClassName)                                             \
  ClassName ClassName::fromJson(const ::foundation::Json& value) {                         \
    return ClassName(::pelmor_connection::AppRules::readFields<ClassName::Fields>(value)); \
  }
