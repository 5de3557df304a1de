#pragma once
// The v0 interface description, carried as two compact JSON texts: its OAuth 2 security scheme (the scopes,
// each description ending in "." and the number of the right it grants) and its model definitions in the
// manner of a Swagger 2 "definitions" section (with the scopes that single fields need). Each text is
// decoded on first use; the decoded value is shared, read-only, for the rest of the run.

#include <string>
#include <string_view>

#include "foundation/json_value.h"

namespace wd_api_v0 {

// How a schema of the definitions refers to another: this prefix followed by the schema's name.
inline constexpr std::string_view openApiRefPrefix = "#/definitions/";

// The definitions: schema name -> schema node.
const foundation::Json& openApiDefinitionsJson();

// The security object: {"oAuth2": {"type", "flow", "authorizationUrl", "tokenUrl", "scopes"}}.
const foundation::Json& openApiSecurityJson();

// Whether either value has been decoded in this process.
bool openApiDefinitionsDecoded();

// The texts the two values are decoded from.
const std::string& openApiDefinitionsText();
const std::string& openApiSecurityText();

}  // namespace wd_api_v0
