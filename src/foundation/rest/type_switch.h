#pragma once
// The type-name switch: turns an answer body into a typed value by the name of its type. One algorithm for
// both API versions; each package brings its registry of model names and its ApiException.
//
// Results travel in std::any: nothing (empty), std::string, int64_t, double, bool, a model, an enum constant,
// std::vector<std::any> for "List<T>" and std::vector<std::pair<std::string, std::any>> for "Map<String,T>".

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/errors.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "foundation/rest/api_exception.h"

namespace foundation::rest {

// Names every API package takes over as its own (using namespace foundation::rest::common).
inline namespace common {

using AnyList = std::vector<std::any>;
using AnyMap = std::vector<std::pair<std::string, std::any>>;

}  // namespace common

// Model and enum names with their decoders; each model group registers its classes explicitly.
class TypeRegistry {
 public:
  using Decoder = std::function<std::any(const foundation::Json&)>;

  // A name registers once: a second registration is a wrong or doubled registration (ArgumentError).
  void add(std::string name, Decoder decoder) {
    auto [it, inserted] = _decoders.try_emplace(std::move(name), std::move(decoder));
    if (!inserted) throw foundation::ArgumentError("type name registered twice: " + it->first);
  }

  template <foundation::model::Model M>
  void addModel() {
    add(std::string(M::className), [](const foundation::Json& value) -> std::any {
      auto model = M::fromJson(value);
      return model ? std::any(std::move(*model)) : std::any();
    });
  }

  // Top-level enums decode the text form of the value through their type transformer (the caller includes
  // foundation/model_engine.h, where the transformer is defined).
  template <foundation::model::TabledEnum E>
  void addEnum() {
    add(std::string(foundation::model::enumName<E>()), [](const foundation::Json& value) -> std::any {
      auto constant = foundation::model::EnumTypeTransformer<E>::instance().decode(value);
      return constant ? std::any(*constant) : std::any();
    });
  }

  const Decoder* find(std::string_view name) const {
    auto it = _decoders.find(std::string(name));
    return it == _decoders.end() ? nullptr : &it->second;
  }
  std::size_t size() const { return _decoders.size(); }

 private:
  std::map<std::string, Decoder> _decoders;
};

// Blanks are removed from the name; "String" gives the text unparsed; other names parse the text as JSON
// (a FormatException for malformed text) and go through decodeJsonByType.
std::any decodeTextByType(const std::string& text, std::string targetType, const TypeRegistry& registry,
                          const ApiExceptionKind& failures);
// "String", "int", "double", "bool", the registered names, then List<T>, Set<T> and Map<String,T>.
// Recoverable failures become ApiException 500 "Exception during deserialization."; programming errors pass;
// a name no row takes is ApiException 500 "Could not find a suitable class for deserialization".
std::any decodeJsonByType(const foundation::Json& value, const std::string& targetType,
                          const TypeRegistry& registry, const ApiExceptionKind& failures);

// The switch of one package: its registry, filled by registerAll on first use, and its ApiException.
template <std::derived_from<TypeRegistry> Registry, std::derived_from<ApiExceptionBase> Exception,
          void (*registerAll)(Registry&)>
struct TypeSwitchOf {
  static const Registry& registry() {
    static const Registry shared = [] {
      Registry filled;
      registerAll(filled);
      return filled;
    }();
    return shared;
  }
  static std::any decodeText(const std::string& text, std::string targetType) {
    return decodeTextByType(text, std::move(targetType), registry(),
                            ApiExceptionKindOf<Exception>::instance());
  }
  static std::any decodeJson(const foundation::Json& value, const std::string& targetType) {
    return decodeJsonByType(value, targetType, registry(), ApiExceptionKindOf<Exception>::instance());
  }
};

}  // namespace foundation::rest
