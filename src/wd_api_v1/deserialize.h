#pragma once
// The type-name switch: turns an answer body into a typed value by the name of its type.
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

#include "foundation/json_value.h"
#include "foundation/model_fields.h"

namespace wd_api_v1 {

using AnyList = std::vector<std::any>;
using AnyMap = std::vector<std::pair<std::string, std::any>>;

// Model and enum names with their decoders; each model group registers its classes explicitly.
class TypeRegistry {
 public:
  using Decoder = std::function<std::any(const foundation::Json&)>;

  void add(std::string name, Decoder decoder) { _decoders[std::move(name)] = std::move(decoder); }

  template <foundation::model::Model M>
  void addModel() {
    add(std::string(M::className), [](const foundation::Json& value) -> std::any {
      auto model = M::fromJson(value);
      return model ? std::any(std::move(*model)) : std::any();
    });
  }

  // Top-level enums decode the text form of the value.
  template <foundation::model::TabledEnum E>
  void addEnum(std::any (*decode)(const foundation::Json&)) {
    add(std::string(foundation::model::enumName<E>()), decode);
  }

  const Decoder* find(std::string_view name) const {
    auto it = _decoders.find(std::string(name));
    return it == _decoders.end() ? nullptr : &it->second;
  }
  std::size_t size() const { return _decoders.size(); }

 private:
  std::map<std::string, Decoder> _decoders;
};

// Every v1 model and top-level enum, registered on first use.
const TypeRegistry& typeRegistry();

// Blanks are removed from the name; "String" gives the text unparsed; other names parse the text as JSON
// (a FormatException for malformed text) and go through _deserialize.
std::any deserialize(const std::string& text, std::string targetType);
std::any _deserialize(const foundation::Json& value, const std::string& targetType);

}  // namespace wd_api_v1
