/*
 * Checks the embedded OpenAPI schema definitions and security texts: both must be compact,
 * printable ASCII JSON, each decoded once into a shared object. Every reference must resolve, each
 * resource schema must walk to its expected field paths, and only certain fields may carry access
 * scopes. Helpers turn a ref into a schema by stripping openApiRefPrefix, walk a schema into
 * leaves through walkSchema, and take each scope's right number from the digits after the last
 * full stop of its description. The security tests require both OAuth flows to list the same
 * scopes with the same numbers in the same order.
 */
#include "wd_api_v1/open_api_definitions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/schema_walker.h"

using foundation::Json;
using wd_api_v1::openApiDefinitionsJson;
using wd_api_v1::openApiSecurityJson;

namespace {

using Texts = std::vector<std::string>;

const Json& schemaOfRef(const std::string& ref) {
  // A ref without the prefix throws runtime_error, and an unknown schema name throws from at, so
  // EXPECT_NO_THROW below catches both.
  if (!ref.starts_with(wd_api_v1::openApiRefPrefix)) throw std::runtime_error("bad ref " + ref);
  return openApiDefinitionsJson().at(ref.substr(wd_api_v1::openApiRefPrefix.size()));
}

std::vector<foundation::SchemaLeaf> leavesOf(const std::string& schema) {
  // walkSchema resolves refs with the same prefix and returns leaves that carry a dotted path and
  // read and write scope lists.
  return foundation::walkSchema(openApiDefinitionsJson(), schema, wd_api_v1::openApiRefPrefix);
}

Texts pathsOf(const std::vector<foundation::SchemaLeaf>& leaves) {
  Texts paths;
  for (const auto& leaf : leaves) paths.push_back(leaf.path);
  return paths;
}

// Every "ref" anywhere, and every discriminator mapping target.
void collectRefs(const Json& node, Texts& refs) {
  // Every member is recursed into, including those just collected, so refs nested under a
  // discriminator are found too.
  if (node.is_object()) {
    for (const auto& [key, child] : node.items()) {
      if (key == "ref") refs.push_back(child.get<std::string>());
      if (key == "discriminator") {
        // at("mapping") throws if a discriminator has no mapping, which aborts the test that calls
        // this.
        for (const auto& [value, target] : child.at("mapping").items()) {
          refs.push_back(target.get<std::string>());
        }
      }
      collectRefs(child, refs);
    }
  } else if (node.is_array()) {
    for (const auto& child : node) collectRefs(child, refs);
  }
}

// The right number: the digits after the description's last full stop.
std::optional<int> rightNumber(std::string_view description) {
  // For example, "General access to the API.236": rfind finds the last dot, from_chars parses 236
  // and stops at the end, giving 236. No dot, a trailing dot, or any non-digit after the number
  // gives nullopt.
  const auto dot = description.rfind('.');
  if (dot == std::string_view::npos || dot + 1 == description.size()) return std::nullopt;
  int number = 0;
  const auto* end = description.data() + description.size();
  const auto [next, ec] = std::from_chars(description.data() + dot + 1, end, number);
  if (ec != std::errc() || next != end) return std::nullopt;
  return number;
}

// Scopes are read in the order Json iterates them, so the comparison also checks their order.
std::vector<std::pair<std::string, int>> rightsOf(const char* flow) {
  std::vector<std::pair<std::string, int>> rights;
  for (const auto& [scope, description] :
       openApiSecurityJson().at("oAuth2").at("flows").at(flow).at("scopes").items()) {
    const auto number = rightNumber(description.get<std::string>());
    EXPECT_TRUE(number.has_value()) << flow << " " << scope;
    // A missing number is recorded as -1, so the list stays the same length and the failing scope
    // still shows in the comparison.
    rights.emplace_back(scope, number.value_or(-1));
  }
  return rights;
}

TEST(OpenApiDefinitions, BothTextsAreCompactAsciiJson) {
  for (const auto* text : {&wd_api_v1::openApiDefinitionsText(), &wd_api_v1::openApiSecurityText()}) {
    // Each character must be printable ASCII (0x20 up to 0x7e), which rules out newlines and tabs.
    EXPECT_TRUE(std::all_of(text->begin(), text->end(), [](char c) { return c >= 0x20 && c < 0x7f; }));
    // Parsing and re-serialising must give the text back unchanged, so it has no extra whitespace
    // and keeps its key order.
    EXPECT_EQ(foundation::toJsonText(foundation::parseJsonText(*text)), *text);
  }
  EXPECT_EQ(foundation::toJsonText(openApiDefinitionsJson()), wd_api_v1::openApiDefinitionsText());
  EXPECT_EQ(foundation::toJsonText(openApiSecurityJson()), wd_api_v1::openApiSecurityText());
}

TEST(OpenApiDefinitions, DecodedOnceAndShared) {
  // The same address on every call shows the JSON is decoded once and the same object is returned.
  EXPECT_EQ(&openApiDefinitionsJson(), &openApiDefinitionsJson());
  EXPECT_EQ(&openApiSecurityJson(), &openApiSecurityJson());
}

TEST(OpenApiDefinitions, SchemasStartWithTheTwoBareOnesAndEveryRefResolves) {
  const Json& definitions = openApiDefinitionsJson();
  // Exactly 93 schemas, iterated in stored order, with objectModel and fileModel first and
  // calendarEventsSettingsModel last.
  ASSERT_EQ(definitions.size(), 93u);
  auto it = definitions.begin();
  EXPECT_EQ(it.key(), "objectModel");
  EXPECT_EQ(it.value(), Json({{"type", "object"}}));
  ++it;
  EXPECT_EQ(it.key(), "fileModel");
  EXPECT_EQ(it.value(), Json({{"type", "string"}}));
  EXPECT_EQ(std::prev(definitions.end()).key(), "calendarEventsSettingsModel");

  Texts refs;
  collectRefs(definitions, refs);
  // More than 50 refs are expected, and each must resolve through schemaOfRef.
  EXPECT_GT(refs.size(), 50u);
  for (const auto& ref : refs) EXPECT_NO_THROW(schemaOfRef(ref)) << ref;
}

TEST(OpenApiDefinitions, ResourceSchemasWalkToTheirFieldPaths) {
  struct Case {
    const char* schema;
    size_t count;
    Texts somePaths;
  };
  const Case cases[] = {
      {"companyModel", 3, {"companyName", "companyDataReadyToUse", "companyLogo"}},
      {"employeeModel", 5, {"key", "isAvailableForTimeTrackingLogging"}},
      {"addressModel",
       45,
       {"taxId", "postAddresses.postAddress.contactName", "postAddresses.postAddress.birthdayDate",
        "deliveryAddresses.deliveryAddress.webpage", "lastChangeDateTime"}},
      {"itemModel", 8, {"sellPrice", "favourite"}},
      {"documentModel",
       54,
       {"postAddress.fax", "deliveryAddress.privatePhone", "fitters.fitter.employeeKey",
        "fitters.fitter.realizationState", "workOrderState"}},
      {"projectModel",
       60,
       {"postAddress.mobilePhone", "deliveryAddress.webpage", "totalCostOfRealization",
        "additionalAddresses.additionalAddress.mobilePhone", "isAvailableForTimeTrackingLogging"}},
      {"servicedObjectModel",
       114,
       {"serviceContract", "infoSet.field16", "billingAddress.contactName",
        "appointments.appointment.nextButOneBillDate", "measurements.measurement.datetime",
        "measurements.measurement.value20", "measurementNames.name", "history.historyEntry.shortText",
        "employees.employee.name", "additionalAddresses.additionalAddress.addressKey"}},
      {"attachmentModel", 6, {"key", "expirationDate"}},
  };
  // For each schema the leaf count must match, the listed paths must appear, no path may repeat,
  // and no path may contain "index".
  for (const auto& c : cases) {
    const Texts paths = pathsOf(leavesOf(c.schema));
    EXPECT_EQ(paths.size(), c.count) << c.schema;
    for (const auto& path : c.somePaths) {
      EXPECT_NE(std::find(paths.begin(), paths.end(), path), paths.end()) << c.schema << " " << path;
    }
    for (const auto& path : paths) {
      EXPECT_EQ(std::count(paths.begin(), paths.end(), path), 1) << c.schema << " " << path;
      EXPECT_EQ(path.find("index"), std::string::npos) << c.schema << " " << path;
    }
  }
}

TEST(OpenApiDefinitions, OnlyTheFinanceInfoEvaluationAndPriceFieldsCarryScopes) {
  const Texts financeRead{"api:addresses:finance:read"}, financeWrite{"api:addresses:finance:write"};
  const Texts infoRead{"api:addresses:info:read"}, infoWrite{"api:addresses:info:write"};
  const Texts evaluationRead{"api:projects:evaluation:read"},
      evaluationWrite{"api:projects:evaluation:write"};
  std::map<std::string, std::pair<Texts, Texts>> expected;
  for (const char* path :
       {"taxId", "IBAN", "paymentDays", "discount", "quickPaymentDiscount", "quickPaymentDays"}) {
    expected[std::string("addressModel:") + path] = {financeRead, financeWrite};
  }
  for (const char* path : {"clientNumber", "infoForDocument"}) {
    expected[std::string("addressModel:") + path] = {infoRead, infoWrite};
  }
  for (const char* path :
       {"totalTimeOffered", "laborCostOffered", "purchasingMaterialsCostOffered", "equipmentCostOffered",
        "externalServicesCostOffered", "totalCostOffered", "totalTimeOfRealization", "laborCostOfRealization",
        "purchasingMaterialsCostOfRealization", "equipmentCostOfRealization",
        "externalServicesCostOfRealization", "totalCostOfRealization"}) {
    expected[std::string("projectModel:") + path] = {evaluationRead, evaluationWrite};
  }
  expected["itemModel:sellPrice"] = {{"api:items:price:read"}, {""}};

  std::map<std::string, std::pair<Texts, Texts>> found;
  for (const char* schema : {"companyModel", "employeeModel", "addressModel", "itemModel", "documentModel",
                             "projectModel", "servicedObjectModel", "attachmentModel"}) {
    for (const auto& leaf : leavesOf(schema)) {
      // A leaf is recorded when either of its scope lists differs from Texts{""}, so the recorded
      // map must equal expected exactly, with no extra and no missing entries.
      if (leaf.readScopes != Texts{""} || leaf.writeScopes != Texts{""}) {
        found[std::string(schema) + ":" + leaf.path] = {leaf.readScopes, leaf.writeScopes};
      }
    }
  }
  EXPECT_EQ(found, expected);

  // Nothing outside the eight resource schemas carries a scope.
  for (const auto& [schema, node] : openApiDefinitionsJson().items()) {
    if (schema == "addressModel" || schema == "projectModel" || schema == "itemModel") continue;
    const std::string text = node.dump();
    EXPECT_EQ(text.find("x-readScopes"), std::string::npos) << schema;
    EXPECT_EQ(text.find("x-writeScopes"), std::string::npos) << schema;
  }
}

TEST(OpenApiSecurity, BothFlowsGrantTheSameRightsInTheSameOrder) {
  const std::vector<std::pair<std::string, int>> expected{
      {"api:access", 236},
      {"api:addresses:read", 109},
      {"api:addresses:write", 35},
      {"api:addresses:finance:read", 38},
      {"api:addresses:finance:write", 39},
      {"api:addresses:info:read", 36},
      {"api:addresses:info:write", 37},
      {"api:attachments:read", 8},
      {"api:attachments:write", 18},
      {"api:attachments:delete", 14},
      {"api:documents:read", 235},
      {"api:documents:write", 58},
      {"api:items:read", 118},
      {"api:items:write", 40},
      {"api:items:price:read", 113},
      {"api:projects:read", 213},
      {"api:projects:write", 141},
      {"api:projects:evaluation:read", 144},
      {"api:projects:evaluation:write", 149},
      {"api:reports:read", 179},
      {"api:servicedObjects:read", 91},
      {"api:loggedTimeTrackingEntries:readWrite", 145},
      {"api:communicationSystem:read", 170},
  };
  // Both flows must give the same names, numbers and order as this list.
  EXPECT_EQ(rightsOf("authorizationCode"), expected);
  EXPECT_EQ(rightsOf("password"), expected);
  const Json& flows = openApiSecurityJson().at("oAuth2").at("flows");
  // Comparing the raw scope objects also checks the full descriptions, not just their trailing
  // numbers.
  EXPECT_EQ(flows.at("password").at("scopes"), flows.at("authorizationCode").at("scopes"));
  EXPECT_EQ(flows.at("password").at("scopes").at("api:access"), "General access to Pelmor API.236");
}

TEST(OpenApiSecurity, DescribesTheTwoFlows) {
  const Json& scheme = openApiSecurityJson().at("oAuth2");
  // The security JSON holds one scheme, oAuth2, of type oauth2, with a password flow and an
  // authorizationCode flow.
  EXPECT_EQ(openApiSecurityJson().size(), 1u);
  EXPECT_EQ(scheme.at("type"), "oauth2");
  const Json& password = scheme.at("flows").at("password");
  // Only the suffix of the password flow's token URL is checked, while the authorizationCode URLs
  // must equal fixed strings.
  EXPECT_TRUE(password.at("tokenUrl").get<std::string>().ends_with("/v1/token"));
  EXPECT_EQ(password.at("x-comment"), "password scopes must have the same value as authorizationCode scopes");
  const Json& authorizationCode = scheme.at("flows").at("authorizationCode");
  EXPECT_EQ(authorizationCode.at("internalApiRemove"), true);
  EXPECT_EQ(authorizationCode.at("authorizationUrl"), "Deprecated");
  EXPECT_EQ(authorizationCode.at("tokenUrl"), "Deprecated");
  EXPECT_EQ(authorizationCode.at("x-comment"),
            "authorizationCode scopes must have the same value as password scopes. authorizationCode can be "
            "removed when we drop support for Pelmor 2022.8x");
}

}  // namespace
