#pragma once
// The v0 type-name switch: "String", "int", "double", "bool", the registered v0 model names, then
// List<T>, Set<T> and Map<String,T>. ApiClient::deserialize, _deserialize and deserializeAsync go through
// it; results travel in std::any as foundation/rest/type_switch.h describes.

#include "foundation/rest/type_switch.h"
#include "wd_api_v0/api_exception.h"
#include "wd_api_v0/model/model_registry.h"

namespace wd_api_v0 {

// The v0 model names with their readers, filled by registerAllModels on first use.
class TypeRegistry : public foundation::rest::TypeRegistry {};

using TypeSwitch = foundation::rest::TypeSwitchOf<TypeRegistry, ApiException, registerAllModels>;

}  // namespace wd_api_v0
