#pragma once
// The v1 type-name switch: turns an answer body into a typed value by the name of its type.
//
// Results travel in std::any: nothing (empty), std::string, int64_t, double, bool, a model, an enum constant,
// AnyList for "List<T>" and AnyMap for "Map<String,T>".

#include <any>
#include <string>

#include "foundation/json_value.h"
#include "foundation/rest/type_switch.h"
#include "wd_api_v1/api_exception.h"
#include "wd_api_v1/model/model_registry.h"

namespace wd_api_v1 {

using namespace foundation::rest::common;

// The v1 model and top-level enum names with their decoders.
class TypeRegistry : public foundation::rest::TypeRegistry {};

using TypeSwitch = foundation::rest::TypeSwitchOf<TypeRegistry, ApiException, registerAllModels>;

// Every v1 model and top-level enum, registered on first use.
const TypeRegistry& typeRegistry();

// Blanks are removed from the name; "String" gives the text unparsed; other names parse the text as JSON
// (a FormatException for malformed text) and go through _deserialize.
std::any deserialize(const std::string& text, std::string targetType);
std::any _deserialize(const foundation::Json& value, const std::string& targetType);

}  // namespace wd_api_v1
