#pragma once
// The one generic engine behind every model. Include only in .cpp files: it pulls in the JSON library.
//
// A rule set ("dialect") is a struct with these static members:
//   template <class T> static std::optional<T> read(const Json* value, const FieldInfo& field);
//       value is null when the key is missing; return nothing for an absent value, throw to fail the read
//   static void missingRequired(std::string_view className, std::string_view key);   // throws
//   template <class T> static Json write(const T& value, const FieldInfo& field);
//   static constexpr bool writeAbsentAsNull;
//   template <class T> static int64_t hash(const T& value);
//   static int64_t absentHash();
//   static int64_t combineHash(int64_t accumulated, int64_t next);
//   template <class T> static std::string text(const T& value, const FieldInfo& field);
//   static std::string record(std::string_view className, const std::vector<std::pair<std::string_view, std::string>>&);

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"

namespace foundation::model {

// What a rule set needs to know of a field besides its value.
struct FieldInfo {
  std::string_view key;
  Presence presence;
  Format format;
  bool secret;
};

template <class F>
constexpr FieldInfo infoOf(const F& field) {
  return {field.key, field.presence, field.format, field.secret};
}

template <class T>
struct OptionalValue {
  using type = T;
};
template <class T>
struct OptionalValue<std::optional<T>> {
  using type = T;
};

inline const Json* memberOf(const Json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  for (const auto& [name, member] : object.get_ref<const Json::object_t&>()) {
    if (name == key) return &member;
  }
  return nullptr;
}

// Looks up the members of one object in field order. Models write their keys in field order and most
// answers keep it, so each search starts after the member found last and usually ends at once.
class MemberCursor {
 public:
  explicit MemberCursor(const Json& object)
      : _members(object.get_ref<const Json::object_t&>().data()), _size(object.size()) {}

  const Json* find(std::string_view key) {
    std::size_t i = _next;
    for (std::size_t step = 0; step < _size; ++step, ++i) {
      if (i == _size) i = 0;
      if (_members[i].first == key) {
        _next = i + 1;
        return &_members[i].second;
      }
    }
    return nullptr;
  }

 private:
  const Json::object_t::value_type* _members;
  std::size_t _size;
  std::size_t _next = 0;
};

template <class Rules, Model M>
struct Engine {
  template <class Fn>
  static void forEachField(Fn&& fn) {
    std::apply([&](const auto&... field) { (fn(field), ...); }, M::fieldTable());
  }

  // Fills a default-constructed model from a JSON object.
  static void readInto(M& model, const Json& value) {
    MemberCursor members(value);
    forEachField([&](const auto& field) {
      using Member = typename std::decay_t<decltype(field)>::MemberType;
      using Value = typename OptionalValue<Member>::type;
      const FieldInfo info = infoOf(field);
      std::optional<Value> read = Rules::template read<Value>(members.find(field.key), info);
      switch (field.presence) {
        case Presence::required:
        case Presence::list:
          if (!read) {
            if constexpr (std::is_default_constructible_v<Value>) {
              if (field.presence == Presence::list) read.emplace();
            }
            if (!read) Rules::missingRequired(M::className, field.key);
          }
          if constexpr (std::is_same_v<Member, Value>) model.*field.member = std::move(*read);
          break;
        case Presence::optional:
          if constexpr (!std::is_same_v<Member, Value>) model.*field.member = std::move(read);
          break;
        case Presence::defaulted:
          if constexpr (std::is_same_v<Member, Value>) {
            if (read) {
              model.*field.member = std::move(*read);
            } else if constexpr (std::is_constructible_v<Value, decltype(field.defaultValue)>) {
              model.*field.member = Value(field.defaultValue);
            }
          }
          break;
      }
    });
  }

  static std::optional<M> fromJson(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    // Built here, not inside std::optional: records may allow only the engine to start from a blank value.
    M model{};
    readInto(model, value);
    return model;
  }

  // Elements that are no JSON object are skipped; a failing element fails the whole list.
  static std::vector<M> listFromJson(const Json& value) {
    std::vector<M> models;
    if (!value.is_array()) return models;
    models.reserve(value.size());
    for (const auto& element : value) {
      if (!element.is_object()) continue;
      M model{};
      readInto(model, element);
      models.push_back(std::move(model));
    }
    return models;
  }

  static Json toJson(const M& model) {
    Json object = Json::object();
    // The keys of a field table are distinct, so members are appended without the map's search for an
    // existing key.
    auto& members = object.get_ref<Json::object_t&>();
    members.reserve(std::tuple_size_v<decltype(M::fieldTable())>);
    const auto add = [&members](std::string_view key, Json&& written) {
      members.Container::emplace_back(std::string(key), std::move(written));
    };
    forEachField([&](const auto& field) {
      using Member = typename std::decay_t<decltype(field)>::MemberType;
      const FieldInfo info = infoOf(field);
      const Member& member = model.*field.member;
      if constexpr (std::is_same_v<Member, typename OptionalValue<Member>::type>) {
        add(field.key, Rules::write(member, info));
      } else if (member) {
        add(field.key, Rules::write(*member, info));
      } else if (Rules::writeAbsentAsNull) {
        add(field.key, Json(nullptr));
      }
    });
    return object;
  }

  static bool equals(const M& a, const M& b) {
    if (&a == &b) return true;
    bool equal = true;
    forEachField([&](const auto& field) { equal = equal && a.*field.member == b.*field.member; });
    return equal;
  }

  static int64_t hashCode(const M& model) {
    int64_t hash = 0;
    forEachField([&](const auto& field) {
      using Member = typename std::decay_t<decltype(field)>::MemberType;
      const Member& member = model.*field.member;
      int64_t term;
      if constexpr (std::is_same_v<Member, typename OptionalValue<Member>::type>) {
        term = Rules::hash(member);
      } else {
        term = member ? Rules::hash(*member) : Rules::absentHash();
      }
      hash = Rules::combineHash(hash, term);
    });
    return hash;
  }

  static std::string toString(const M& model) {
    std::vector<std::pair<std::string_view, std::string>> parts;
    forEachField([&](const auto& field) {
      using Member = typename std::decay_t<decltype(field)>::MemberType;
      const FieldInfo info = infoOf(field);
      const Member& member = model.*field.member;
      if constexpr (std::is_same_v<Member, typename OptionalValue<Member>::type>) {
        parts.emplace_back(field.key, Rules::text(member, info));
      } else {
        parts.emplace_back(field.key, member ? Rules::text(*member, info) : std::string("null"));
      }
    });
    return Rules::record(M::className, parts);
  }
};

// Enum decoding shared by the rule sets: the text form of the value compared with the wire values.
template <TabledEnum E>
std::optional<E> enumFromJson(const Json& value) {
  if (value.is_null()) return std::nullopt;
  return enumFromText<E>(jsonTextForm(value));
}

// The stateless companion of an enum class that turns a JSON value into a constant.
template <TabledEnum E>
struct EnumTypeTransformer {
  std::optional<E> decode(const Json& value, bool allowNull = true) const {
    (void)allowNull;
    return enumFromJson<E>(value);
  }
  std::optional<E> decode(E constant, bool allowNull = true) const {
    (void)allowNull;
    return constant;
  }
  static const EnumTypeTransformer& instance() {
    static const EnumTypeTransformer transformer;
    return transformer;
  }
};

}  // namespace foundation::model

// Defines the operations declared by WD_MODEL_OPERATIONS with the given rule set.
#define WD_MODEL_DEFINE_WITH_LIST(Rules, ClassName)                                                   \
  std::optional<ClassName> ClassName::fromJson(const ::foundation::Json& value) {                     \
    return ::foundation::model::Engine<Rules, ClassName>::fromJson(value);                            \
  }                                                                                                   \
  ::foundation::Json ClassName::toJson() const {                                                      \
    return ::foundation::model::Engine<Rules, ClassName>::toJson(*this);                              \
  }                                                                                                   \
  bool ClassName::operator==(const ClassName& other) const {                                          \
    return ::foundation::model::Engine<Rules, ClassName>::equals(*this, other);                       \
  }                                                                                                   \
  int64_t ClassName::hashCode() const { return ::foundation::model::Engine<Rules, ClassName>::hashCode(*this); } \
  std::string ClassName::toString() const {                                                           \
    return ::foundation::model::Engine<Rules, ClassName>::toString(*this);                            \
  }

#define WD_MODEL_DEFINE(Rules, ClassName)                                          \
  WD_MODEL_DEFINE_WITH_LIST(Rules, ClassName)                                      \
  std::vector<ClassName> ClassName::listFromJson(const ::foundation::Json& value) { \
    return ::foundation::model::Engine<Rules, ClassName>::listFromJson(value);     \
  }
