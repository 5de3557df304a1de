#pragma once
// Field tables of models and enum tables: each model states its fields once, in declaration order;
// the engine (model_engine.h) derives reading, writing, equality, hashing and the text form from it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace foundation::model {

enum class Presence : uint8_t {
  required,   // must read; always written
  optional,   // may be absent
  list,       // never absent; always written
  defaulted,  // takes its default when absent; always written
};

enum class Format : uint8_t {
  plain,
  date,  // a date-time of which only the calendar date travels
};

template <class M, class Member, class Default = std::nullptr_t>
struct Field {
  using Model = M;
  using MemberType = Member;

  std::string_view key;
  Member M::*member;
  Presence presence;
  Format format = Format::plain;
  bool secret = false;  // redacted in text forms
  Default defaultValue{};

  constexpr Field asDate() const {
    Field copy = *this;
    copy.format = Format::date;
    return copy;
  }
  constexpr Field redacted() const {
    Field copy = *this;
    copy.secret = true;
    return copy;
  }
};

template <class M, class T>
constexpr Field<M, T> required(std::string_view key, T M::*member) {
  return {key, member, Presence::required};
}

template <class M, class T>
constexpr Field<M, std::optional<T>> optional(std::string_view key, std::optional<T> M::*member) {
  return {key, member, Presence::optional};
}

template <class M, class T>
constexpr Field<M, std::vector<T>> list(std::string_view key, std::vector<T> M::*member) {
  return {key, member, Presence::list};
}

template <class M, class T, class D>
constexpr Field<M, T, D> defaulted(std::string_view key, T M::*member, D defaultValue) {
  return {key, member, Presence::defaulted, Format::plain, false, defaultValue};
}

// Enum tables: an enum class E declares, next to itself, a function found by argument-dependent lookup:
//   constexpr auto enumTable(E) { return foundation::model::EnumTable<E, N>{"EName", {{{E::a, "a"}, ...}}}; }
// The entries are in the order of the wire values; the text is the wire value.
template <class E, std::size_t N>
struct EnumTable {
  std::string_view name;
  std::array<std::pair<E, std::string_view>, N> entries;
};

template <class E>
concept TabledEnum = std::is_enum_v<E> && requires(E e) { enumTable(e); };

template <TabledEnum E>
constexpr std::string_view wireValue(E value) {
  for (const auto& [constant, wire] : enumTable(E{}).entries) {
    if (constant == value) return wire;
  }
  return {};
}

template <TabledEnum E>
constexpr std::size_t enumIndex(E value) {
  const auto entries = enumTable(E{}).entries;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].first == value) return i;
  }
  return entries.size();
}

template <TabledEnum E>
constexpr std::string_view enumName() {
  return enumTable(E{}).name;
}

// The constant whose wire value equals the text exactly, or nothing.
template <TabledEnum E>
constexpr std::optional<E> enumFromText(std::string_view text) {
  for (const auto& [constant, wire] : enumTable(E{}).entries) {
    if (wire == text) return constant;
  }
  return std::nullopt;
}

// "EnumName.value", the text form of an enum whose wire values are its value names.
template <TabledEnum E>
std::string enumText(E value) {
  return std::string(enumName<E>()) + "." + std::string(wireValue(value));
}

template <TabledEnum E>
constexpr auto enumValues() {
  std::array<E, enumTable(E{}).entries.size()> values{};
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = enumTable(E{}).entries[i].first;
  return values;
}

// Turns a JSON value into a constant of E (defined in model_engine.h).
template <TabledEnum E>
struct EnumTypeTransformer;

template <class T>
concept Model = requires {
  T::className;
  T::fieldTable();
};

}  // namespace foundation::model

// Declares the operations every model has; the package's rule set defines them in the model's .cpp.
#define WD_MODEL_OPERATIONS(ClassName)                                       \
  static std::optional<ClassName> fromJson(const ::foundation::Json& value); \
  static std::vector<ClassName> listFromJson(const ::foundation::Json& value); \
  ::foundation::Json toJson() const;                                         \
  bool operator==(const ClassName& other) const;                             \
  int64_t hashCode() const;                                                  \
  std::string toString() const;
