/*
 * Reads rights out of the embedded API definitions. It walks fixed member paths to the scopes
 * object, turns each scope description's trailing number into a Right, and collects the read and
 * write scopes of each field of a model schema. Any shape that does not fit raises
 * RightsDefinitionError.
 */
#include "pelmor_connection/data_accessor/rights/rights_reader.h"

#include <nlohmann/json.hpp>

#include "foundation/schema_walker.h"
#include "pelmor_connection/data_accessor/rights/right_converter.h"
#include "wd_api_v0/open_api_definitions.h"
#include "wd_api_v1/open_api_definitions.h"

namespace pelmor_connection {

namespace {

// Returns the member key of node, and throws when node is not an object or lacks the key. The
// where text names the parent in the message.
const foundation::Json& memberOf(const foundation::Json& node, const char* key, std::string_view where) {
  if (node.is_object()) {
    auto it = node.find(key);
    if (it != node.end()) return *it;
  }
  throw RightsDefinitionError("The definition has no " + std::string(key) + " in " + std::string(where));
}

}  // namespace

std::map<Right, std::string> RightsReaderBase::getScopesNamesFromOpenApi(ApiVersion version) {
  return scopesNamesFromScopes(_jsonSecurityFromDefinition(version), version);
}

std::map<Right, std::string> RightsReaderBase::scopesNamesFromScopes(const foundation::Json& scopes,
                                                                     ApiVersion version) {
  std::map<Right, std::string> result;
  // A scopes value that is not an object fails at once, before any scope is read.
  if (!scopes.is_object()) throw RightsDefinitionError("The scopes of " + toString(version) + " are no object");
  for (const auto& [scopeName, descriptionNode] : scopes.items()) {
    // A description that is not a string is turned into its text form, so its last dot is still
    // searched.
    const std::string description =
        descriptionNode.is_string() ? descriptionNode.get<std::string>() : foundation::jsonTextForm(descriptionNode);
    // The last dot is used, so dots earlier in the description do not matter. Example: "Read
    // documents.235" gives the number "235", which maps to documentRead.
    const auto dot = description.rfind('.');
    if (dot == std::string::npos) {
      throw RightsDefinitionError("For api: " + toString(version) + ", for right: " + scopeName +
                                  " in description the number of Pelmor right is missing.");
    }
    // A description ending in a dot gives an empty number, which the map lacks, so the next check
    // throws.
    const std::string number = description.substr(dot + 1);
    const auto& rights = RightConverter::_rightsMap();
    auto it = rights.find(number);
    if (it == rights.end()) {
      throw RightsDefinitionError("For api: " + toString(version) + ", the right: " + scopeName + "." + number +
                                  " is missing in enum definition or map of enums.");
    }
    // A right listed under two scopes keeps whichever scope this loop visits last.
    result[it->second] = scopeName;
  }
  return result;
}

const foundation::Json& RightsReaderBase::_jsonSecurityFromDefinition(ApiVersion version) {
  // The two versions keep their scopes at different depths: v0 has them directly under oAuth2. Any
  // other version uses oAuth2, then flows, then authorizationCode, and then scopes.
  if (version == ApiVersion::v0) {
    return memberOf(memberOf(wd_api_v0::openApiSecurityJson(), "oAuth2", "security"), "scopes", "oAuth2");
  }
  const auto& oAuth = memberOf(wd_api_v1::openApiSecurityJson(), "oAuth2", "security");
  return memberOf(memberOf(memberOf(oAuth, "flows", "oAuth2"), "authorizationCode", "flows"), "scopes",
                  "authorizationCode");
}

const foundation::Json& RightsReaderBase::_jsonModelFromDefinition(std::string_view name, ApiVersion version) {
  const foundation::Json& definitions =
      version == ApiVersion::v0 ? wd_api_v0::openApiDefinitionsJson() : wd_api_v1::openApiDefinitionsJson();
  // The temporary string lives until the end of this full expression, and memberOf only needs the
  // key during the call.
  return memberOf(definitions, std::string(name).c_str(), "definitions");
}

std::vector<RightsReaderBase::FieldScopes> RightsReaderBase::_readFieldScopes(std::string_view schemaName,
                                                                              ApiVersion version) {
  const bool v0 = version == ApiVersion::v0;
  // The definitions and the reference prefix both come from the same version, so each reference
  // resolves within its own definitions.
  const auto leaves =
      foundation::walkSchema(v0 ? wd_api_v0::openApiDefinitionsJson() : wd_api_v1::openApiDefinitionsJson(),
                             schemaName, v0 ? wd_api_v0::openApiRefPrefix : wd_api_v1::openApiRefPrefix);
  std::vector<FieldScopes> result;
  result.reserve(leaves.size());
  // Keeps the walk order. Each leaf's path and its read and write scope lists are copied into a
  // FieldScopes.
  for (const auto& leaf : leaves) result.push_back({leaf.path, leaf.readScopes, leaf.writeScopes});
  return result;
}

void RightsReaderBase::_throwNoEnum(const std::string& path) {
  throw RightsDefinitionError("The field " + path + " has no enum!");
}

void RightsReaderBase::_throwNoModelName(bool typeKnown) {
  // true means T names a model that the version's map lacks. false means T's enum table gives no
  // model at all.
  if (typeKnown) {
    throw RightsDefinitionError("RightsReader: The model name for this type of field was not defined on the map");
  }
  throw RightsDefinitionError("RightsReader: The model name for this type of field was not defined");
}

}  // namespace pelmor_connection
