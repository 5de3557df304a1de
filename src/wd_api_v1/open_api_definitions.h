#pragma once
// The machine-readable description of the v1 interface, carried as two compact JSON texts: the schema
// definitions of its bodies (with the scopes that single fields need) and its OAuth 2 security scheme (with
// the scopes and the numbered rights they grant). Each text is decoded on first use; the decoded value is
// shared, read-only, for the rest of the run.

#include <string>
#include <string_view>

#include "foundation/json_value.h"

namespace wd_api_v1 {

// How a schema of the definitions refers to another: this prefix followed by the schema's name.
inline constexpr std::string_view openApiRefPrefix = "#/components/schemas/";

// The definitions: schema name -> schema node.
const foundation::Json& openApiDefinitionsJson();

// The security object: {"oAuth2": {"type", "description", "flows": {"password", "authorizationCode"}}}.
const foundation::Json& openApiSecurityJson();

// Whether either value has been decoded in this process.
bool openApiDefinitionsDecoded();

// The texts the two values are decoded from.
const std::string& openApiDefinitionsText();
const std::string& openApiSecurityText();

}  // namespace wd_api_v1
