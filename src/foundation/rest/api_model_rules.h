#pragma once
// The reading, writing, hashing and printing rules that the models of both API versions share. A package's
// rule set derives from ApiModelRules<itself> and replaces what differs in its version.
// Include only in model .cpp files.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/model_engine.h"
#include "foundation/parsed_number.h"
#include "foundation/redaction.h"
#include "foundation/rest/api_values.h"

namespace foundation::rest {

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
}  // namespace detail

template <class Derived>
struct ApiModelRules {
  using Json = foundation::Json;
  using FieldInfo = foundation::model::FieldInfo;

  template <class T>
  static constexpr bool isVector = detail::IsVector<T>::value;

  // Values are taken only when their JSON type is the field's type; anything else reads as absent.
  template <class T>
  static std::optional<T> read(const Json* value, const FieldInfo&) {
    if (!value || value->is_null()) {
      if constexpr (isVector<T>) return T{};
      return std::nullopt;
    }
    if constexpr (std::is_same_v<T, std::string>) {
      if (value->is_string()) return value->template get<std::string>();
      return std::nullopt;
    } else if constexpr (std::is_same_v<T, int64_t>) {
      return foundation::jsonInteger(*value);
    } else if constexpr (std::is_same_v<T, double>) {
      if (value->is_number()) return value->template get<double>();
      return std::nullopt;
    } else if constexpr (std::is_same_v<T, foundation::ParsedNumber>) {
      // Also reads numeric text; any other value fails the read with a FormatException.
      return foundation::ParsedNumber::fromJson(*value);
    } else if constexpr (std::is_same_v<T, bool>) {
      if (value->is_boolean()) return value->template get<bool>();
      return std::nullopt;
    } else if constexpr (std::is_same_v<T, foundation::DateTime>) {
      return dateTimeFromJson(*value);
    } else if constexpr (foundation::model::TabledEnum<T>) {
      return foundation::model::enumFromJson<T>(*value);
    } else if constexpr (foundation::model::Model<T>) {
      return T::fromJson(*value);
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
      T texts;
      if (value->is_array()) {
        for (const auto& element : *value) texts.push_back(foundation::jsonTextForm(element));
      }
      return texts;
    } else {
      static_assert(isVector<T>, "unsupported field type");
      return T::value_type::listFromJson(*value);
    }
  }

  [[noreturn]] static void missingRequired(std::string_view className, std::string_view key) {
    throw foundation::MissingValueError("Null check operator used on a null value (" +
                                        std::string(className) + "." + std::string(key) + ")");
  }

  template <class T>
  static Json write(const T& value, const FieldInfo& field) {
    if constexpr (std::is_same_v<T, foundation::ParsedNumber>) {
      return value.toJson();
    } else if constexpr (std::is_same_v<T, foundation::DateTime>) {
      // A date travels as the calendar date the value holds: a local date as that local date, a date read
      // with a zone as its UTC date. Converting a local date to UTC first would move it a day back east of
      // UTC.
      if (field.format == foundation::model::Format::date) return _dateFormatter().format(value);
      return value.toUtc().toIso8601String();
    } else if constexpr (foundation::model::TabledEnum<T>) {
      return std::string(foundation::model::wireValue(value));
    } else if constexpr (foundation::model::Model<T>) {
      return value.toJson();
    } else if constexpr (isVector<T>) {
      Json array = Json::array();
      for (const auto& element : value) array.push_back(Derived::write(element, field));
      return array;
    } else {
      return Json(value);
    }
  }

  static constexpr bool writeAbsentAsNull = false;

  template <class T>
  static int64_t hash(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return value ? 1231 : 1237;
    } else if constexpr (std::is_same_v<T, foundation::DateTime>) {
      const int64_t m = value.microsecondsSinceEpoch();
      return (m ^ (m >> 30)) & 0x3FFFFFFF;
    } else if constexpr (foundation::model::TabledEnum<T>) {
      return static_cast<int64_t>(std::hash<std::string_view>{}(foundation::model::wireValue(value)));
    } else if constexpr (requires { value.hashCode(); }) {
      return value.hashCode();
    } else if constexpr (isVector<T>) {
      // Lists hash by content, consistent with their equality.
      uint64_t h = 1;
      for (const auto& element : value) h = 31 * h + static_cast<uint64_t>(Derived::hash(element));
      return static_cast<int64_t>(h);
    } else {
      return static_cast<int64_t>(std::hash<T>{}(value));
    }
  }

  static int64_t absentHash() { return 0; }

  // Sum with 64-bit wrap-around.
  static int64_t combineHash(int64_t accumulated, int64_t next) {
    return static_cast<int64_t>(static_cast<uint64_t>(accumulated) + static_cast<uint64_t>(next));
  }

  template <class T>
  static std::string text(const T& value, const FieldInfo& field) {
    if constexpr (std::is_same_v<T, std::string>) {
      return field.secret ? foundation::redact(value) : value;
    } else if constexpr (std::is_same_v<T, bool>) {
      return value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, double>) {
      return foundation::numberToText(value);
    } else if constexpr (foundation::model::TabledEnum<T>) {
      return std::string(foundation::model::wireValue(value));
    } else if constexpr (requires { value.toString(); }) {
      return value.toString();
    } else if constexpr (isVector<T>) {
      std::string joined = "[";
      for (std::size_t i = 0; i < value.size(); ++i) {
        if (i > 0) joined += ", ";
        joined += Derived::text(value[i], field);
      }
      return joined + "]";
    } else {
      return std::to_string(value);
    }
  }

  // ClassName[key=value, ...]
  static std::string record(std::string_view className,
                            const std::vector<std::pair<std::string_view, std::string>>& parts) {
    std::string out(className);
    out += "[";
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (i > 0) out += ", ";
      out += std::string(parts[i].first) + "=" + parts[i].second;
    }
    return out + "]";
  }
};

}  // namespace foundation::rest
