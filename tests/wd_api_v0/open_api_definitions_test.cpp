/*
 * Checks the v0 OpenAPI definitions and security texts. Both must be printable-ASCII JSON that
 * prints back identically after parsing, and each parsed Json is the same object on every call.
 * Schemas are walked by foundation::walkSchema into leaves, each with a dotted path and read and
 * write scope lists. The tests pin the schema order, that every ref resolves, the exact leaf paths
 * of eight resource schemas and which leaves carry scopes. The security part pins the single
 * oAuth2 scheme, its URLs from the build settings, and the suffix after the last dot of each scope
 * description.
 */
#include "wd_api_v0/open_api_definitions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/build_settings.h"
#include "foundation/schema_walker.h"

using foundation::Json;
using wd_api_v0::openApiDefinitionsJson;
using wd_api_v0::openApiSecurityJson;

namespace {

using Texts = std::vector<std::string>;

// Walks one named schema of the definitions, following refs that start with openApiRefPrefix, and
// returns the leaves in the walker's order. A broken reference or unexpected type makes the walk
// throw.
std::vector<foundation::SchemaLeaf> leavesOf(const std::string& schema) {
  return foundation::walkSchema(openApiDefinitionsJson(), schema, wd_api_v0::openApiRefPrefix);
}

// Keeps only each leaf's path, so a whole schema compares as one ordered list.
Texts pathsOf(const std::string& schema) {
  Texts paths;
  for (const auto& leaf : leavesOf(schema)) paths.push_back(leaf.path);
  return paths;
}

// "group" with the members, each as "group.member".
Texts group(const std::string& name, const Texts& members) {
  // Prefixes each member with the group name and a dot, in the given order: group("infoSet",
  // {"name"}) gives {"infoSet.name"}.
  Texts paths;
  for (const auto& member : members) paths.push_back(name + "." + member);
  return paths;
}

// Concatenates the parts in order, so an expected list follows the schema's own member order.
Texts joined(std::initializer_list<Texts> parts) {
  Texts all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Both ends are inclusive: numbered("value", 0, 20) gives value0 through value20, which is 21
// names, and numbered("field", 1, 16) gives 16.
Texts numbered(const std::string& stem, int from, int to) {
  Texts names;
  for (int i = from; i <= to; ++i) names.push_back(stem + std::to_string(i));
  return names;
}

// Recurses depth first through objects and arrays and appends the value of every member named
// "ref" at any depth. get<std::string> throws if such a value is not a string.
void collectRefs(const Json& node, Texts& refs) {
  if (node.is_object()) {
    for (const auto& [key, child] : node.items()) {
      if (key == "ref") refs.push_back(child.get<std::string>());
      collectRefs(child, refs);
    }
  } else if (node.is_array()) {
    for (const auto& child : node) collectRefs(child, refs);
  }
}

// Each character must lie in 0x20 to 0x7e, so the text has no raw newlines, tabs or non-ASCII
// bytes. Printing the parsed text must reproduce it exactly, which pins a compact form with
// members in text order. The address comparisons show each accessor returns one stored Json rather
// than parsing anew.
TEST(OpenApiDefinitionsV0, BothTextsAreCompactAsciiJsonDecodedOnce) {
  for (const auto* text : {&wd_api_v0::openApiDefinitionsText(), &wd_api_v0::openApiSecurityText()}) {
    EXPECT_TRUE(std::all_of(text->begin(), text->end(), [](char c) { return c >= 0x20 && c < 0x7f; }));
    EXPECT_EQ(foundation::toJsonText(foundation::parseJsonText(*text)), *text);
  }
  EXPECT_EQ(foundation::toJsonText(openApiDefinitionsJson()), wd_api_v0::openApiDefinitionsText());
  EXPECT_EQ(foundation::toJsonText(openApiSecurityJson()), wd_api_v0::openApiSecurityText());
  EXPECT_EQ(&openApiDefinitionsJson(), &openApiDefinitionsJson());
  EXPECT_EQ(&openApiSecurityJson(), &openApiSecurityJson());
}

// Names are collected from items() and must match this list in order, so the schemas are expected
// to keep the order of the text rather than a sorted order.
TEST(OpenApiDefinitionsV0, SchemasInTheirOrderAndEveryRefResolves) {
  const Texts expected{"objectModel",
                       "fileModel",
                       "keysModel",
                       "documentListModel",
                       "documentListModel_v2",
                       "articleListModel",
                       "articleListModel_v2",
                       "addressListModel",
                       "addressListModel_v2",
                       "projectListModel",
                       "projectListModel_v2",
                       "searchModel",
                       "searchModel_v2",
                       "infoNamesSetServiceSettingsModel",
                       "credentialsModel",
                       "serverInfoModel",
                       "changePasswordModel",
                       "tokensModel",
                       "refreshTokenModel",
                       "pelmorVersionModel",
                       "errorModel",
                       "documentModel",
                       "searchDocumentModel",
                       "patchDocumentModel",
                       "handleEmployeeActionModel",
                       "serviceAppointmentModel",
                       "servicedObjectHistoryModel",
                       "deliveryAddressesModel",
                       "postAddressesModel",
                       "additionalAddressesModel",
                       "addressModel",
                       "searchAddressModel",
                       "servicedObjectModel",
                       "searchServicedObjectModel",
                       "projectModel",
                       "searchProjectModel",
                       "articleModel",
                       "addressForReportModel",
                       "postAddressReportModel",
                       "externalDocumentListModel",
                       "attachmentListModel",
                       "externalDocumentsModel",
                       "postExternalDocumentResponse",
                       "getDocumentFormModel",
                       "patchDocumentFormModel",
                       "employeeModel",
                       "employeeModel_v2",
                       "employeePatchModel",
                       "employeesModel",
                       "employeesModel_v2",
                       "invoicesBalanceReportModel",
                       "workingTimeSummaryReportModel",
                       "firmModel",
                       "patchFirmModel",
                       "firmListModel",
                       "configurationsModel"};
  Texts names;
  for (const auto& [name, schema] : openApiDefinitionsJson().items()) names.push_back(name);
  EXPECT_EQ(names, expected);

  const Json& definitions = openApiDefinitionsJson();
  EXPECT_EQ(definitions.at("objectModel"), Json({{"type", "object"}}));
  EXPECT_EQ(definitions.at("fileModel"), Json({{"type", "string"}}));
  EXPECT_EQ(definitions.at("employeesModel").at("type"), "array");

  // More than 20 refs must exist. ASSERT on the prefix stops the test before substr could cut a
  // ref that lacks it, and the remainder must name an existing definition.
  Texts refs;
  collectRefs(definitions, refs);
  EXPECT_GT(refs.size(), 20u);
  for (const auto& ref : refs) {
    ASSERT_TRUE(ref.starts_with(wd_api_v0::openApiRefPrefix)) << ref;
    EXPECT_TRUE(definitions.contains(ref.substr(wd_api_v0::openApiRefPrefix.size()))) << ref;
  }
  // Every schema walks (no other type, no broken reference), not just the eight that rights are read from.
  for (const auto& name : names) EXPECT_NO_THROW(leavesOf(name)) << name;
}

// Each schema's full leaf list is pinned in walk order, with members of nested objects written as
// "group.member". The shared lists are reused wherever two schemas have the same nested address
// members.
TEST(OpenApiDefinitionsV0, ResourceSchemasWalkToExactlyTheirFieldPaths) {
  const Texts deliveryAddressess{"title",          "addressLine1", "addressLine2", "addressLine3", "street",
                                 "zipCodeAndCity", "countryCode",  "countryName",  "phone",        "fax",
                                 "mobilePhone",    "privatePhone", "email",        "privateEmail", "webpage",
                                 "contactName"};
  const Texts postAddresses{"title",          "addressLine1", "addressLine2", "addressLine3", "street",
                            "zipCodeAndCity", "countryCode",  "countryName",  "phone",        "fax",
                            "email",          "mobilePhone",  "privatePhone", "privateEmail", "webpage",
                            "birthdayDate",   "contactName"};
  const Texts additionalAddresses{"description", "name",  "contactName", "line1",
                                  "line2",       "line3", "street",      "zipCodeAndCity",
                                  "phone",       "fax",   "email",       "mobilePhone"};
  const Texts documentPlain{"key",
                            "date",
                            "recordType",
                            "register",
                            "editor",
                            "keyword",
                            "externalDocumentNumber",
                            "total",
                            "paymentDate",
                            "alreadyPaid",
                            "discountDate",
                            "discountRate",
                            "discountValue",
                            "currency",
                            "status",
                            "project",
                            "regard",
                            "heading",
                            "addressName",
                            "postAddressLine1",
                            "postAddressLine2",
                            "postAddressLine3",
                            "postAddressStreet",
                            "postAddressZipCode",
                            "postAddressPhone",
                            "postAddressFax",
                            "postAddressEmail",
                            "postAddressMobilePhone",
                            "postAddressPrivatePhone",
                            "deliveryAddressLine1",
                            "deliveryAddressLine2",
                            "deliveryAddressLine3",
                            "deliveryAddressStreet",
                            "deliveryAddressZipCode",
                            "deliveryAddressPhone",
                            "deliveryAddressMobilePhone",
                            "deliveryAddressPrivatePhone",
                            "serviceObject",
                            "serviceDate",
                            "serviceTime",
                            "serviceDateTime",
                            "serviceDuration",
                            "serviceInfo",
                            "serviceTerminName",
                            "lastChangeDate",
                            "note",
                            "externalState"};
  // Guards the long plain list so an entry added or lost while editing it shows up at once.
  ASSERT_EQ(documentPlain.size(), 47u);

  const std::map<std::string, Texts> expected{
      {"firmModel", {"firmName", "firmDataReadyToUse", "firmLogo"}},
      {"employeeModel_v2", {"key", "name", "group", "avatar"}},
      {"addressModel", joined({{"key", "date", "clientNumber", "recordType", "IBAN", "note", "infoForBooking",
                                "quickPaymentDays", "quickPaymentDiscount", "discount", "paymentDays",
                                "taxID", "lastChangeDate"},
                               group("deliveryAddressess", deliveryAddressess),
                               group("postAddresses", postAddresses)})},
      {"articleModel",
       {"key", "recordType", "unit", "price", "description", "currency", "referenceNumber", "favourite"}},
      {"documentModel",
       joined({documentPlain, group("serviceEmployees", {"key", "leader", "realizationState"})})},
      {"projectModel", joined({{"key",
                                "recordType",
                                "startDate",
                                "description",
                                "keyword",
                                "regard",
                                "mainProject",
                                "updateDate",
                                "lastChangeDate",
                                "currency",
                                "totalTimeOffered",
                                "laborCostOffered",
                                "purchasingMaterialsCostOffered",
                                "equipmentCostOffered",
                                "externalServicesCostOffered",
                                "totalCostOffered",
                                "totalTimeDelivered",
                                "laborCostDelivered",
                                "purchasingMaterialsCostDelivered",
                                "equipmentCostDelivered",
                                "externalServicesCostDelivered",
                                "totalCostDelivered",
                                "note",
                                "addressName",
                                "addressLine1",
                                "addressStreet",
                                "addressZipCodeAndCity"},
                               group("additionalAddresses", additionalAddresses)})},
      {"servicedObjectModel",
       joined(
           {{"key", "recordType", "description", "contractAgreement", "serviceLocationHints",
             "infoForNextService", "discountDays", "discountRate", "paymentDays", "project", "area",
             "keyword", "editor", "regard", "note", "commissioningOnDate", "nextServiceDate",
             "warrantyUntilDate", "serviceContract"},
            group("infoSet", joined({{"name"}, numbered("field", 1, 16)})),
            group("deliveryAddress", {"name", "title", "line1", "line2", "line3", "street", "zipCodeAndCity",
                                      "countryCode", "countryName", "phone", "fax", "mobilePhone",
                                      "privatePhone", "email", "privateEmail", "webpage", "contactName"}),
            group("billingAddress",
                  {"name", "line1", "street", "zipCodeAndCity", "phone", "mobilePhone", "contactName"}),
            group("appointments",
                  {"index", "name", "durationInHours", "nextServiceDate", "nextButOneServiceDate",
                   "serviceContractStartDate", "serviceContractEndDate", "serviceInterval", "billInterval",
                   "lastBillDate", "nextBillDate", "nextButOneBillDate"}),
            group("measurements", joined({{"datetime", "date", "time"}, numbered("value", 0, 20)})),
            group("measurementNames", {"name"}),
            group("history", {"articleName", "documentNumber", "entryDate", "unit", "amount", "shortText"}),
            group("employees", {"key", "name"}),
            group("additionalAddresses", additionalAddresses)})},
      {"externalDocumentsModel",
       {"key", "fileName", "description", "documentType", "registrationDate", "expirationDate",
        "lastChangeDateTime"}},
  };
  // Counts cross-check the lists. documentModel is 47 plain leaves plus 3 serviceEmployees leaves,
  // giving 50. servicedObjectModel is 19 plain + 17 infoSet + 17 deliveryAddress + 7
  // billingAddress + 12 appointments + 24 measurements + 1 + 6 + 2 + 12, giving 117. addressModel
  // is 13 + 16 + 17, giving 46.
  const std::map<std::string, std::size_t> counts{{"firmModel", 3},
                                                  {"employeeModel_v2", 4},
                                                  {"addressModel", 46},
                                                  {"articleModel", 8},
                                                  {"documentModel", 50},
                                                  {"projectModel", 39},
                                                  {"servicedObjectModel", 117},
                                                  {"externalDocumentsModel", 7}};
  // Compares each walked path list with its expectation, then checks the expected list against its
  // count, so a wrong expectation cannot pass unnoticed.
  for (const auto& [schema, paths] : expected) {
    EXPECT_EQ(pathsOf(schema), paths) << schema;
    EXPECT_EQ(paths.size(), counts.at(schema)) << schema;
  }
}

TEST(OpenApiDefinitionsV0, OnlyTheFinanceInfoEvaluationAndPriceFieldsCarryScopes) {
  // A leaf without scopes carries a list holding one empty string, so that list, not an empty one,
  // is the value compared against.
  const Texts none{""};
  const std::pair<Texts, Texts> finance{{"app:address:finance:read"}, {"app:address:finance:write"}};
  const std::pair<Texts, Texts> info{{"app:address:info:read"}, {"app:address:info:write"}};
  const std::pair<Texts, Texts> evaluation{{"app:project:evaluation:read"}, {"app:project:evaluation:write"}};
  // Expected scoped leaves: six finance and two info leaves on addressModel, twelve evaluation
  // leaves on projectModel, and articleModel price, which has a read scope but no write scope.
  std::map<std::string, std::pair<Texts, Texts>> expected;
  for (const char* path :
       {"IBAN", "quickPaymentDays", "quickPaymentDiscount", "discount", "paymentDays", "taxID"}) {
    expected[std::string("addressModel:") + path] = finance;
  }
  for (const char* path : {"clientNumber", "infoForBooking"})
    expected[std::string("addressModel:") + path] = info;
  for (const char* path : {"totalTimeOffered", "laborCostOffered", "purchasingMaterialsCostOffered",
                           "equipmentCostOffered", "externalServicesCostOffered", "totalCostOffered",
                           "totalTimeDelivered", "laborCostDelivered", "purchasingMaterialsCostDelivered",
                           "equipmentCostDelivered", "externalServicesCostDelivered", "totalCostDelivered"}) {
    expected[std::string("projectModel:") + path] = evaluation;
  }
  expected["articleModel:price"] = {{"app:article:price:read"}, none};

  // Collects, across the eight schemas, every leaf whose read or write list differs from none,
  // keyed "schema:path", so a scope showing up on any other leaf fails the comparison.
  std::map<std::string, std::pair<Texts, Texts>> found;
  for (const char* schema : {"firmModel", "employeeModel_v2", "addressModel", "articleModel", "documentModel",
                             "projectModel", "servicedObjectModel", "externalDocumentsModel"}) {
    for (const auto& leaf : leavesOf(schema)) {
      if (leaf.readScopes != none || leaf.writeScopes != none) {
        found[std::string(schema) + ":" + leaf.path] = {leaf.readScopes, leaf.writeScopes};
      }
    }
  }
  EXPECT_EQ(found, expected);

  // The documents' key, in particular, needs no scope either way.
  const auto document = leavesOf("documentModel");
  // The first documentModel leaf is key, with no scope in either direction.
  EXPECT_EQ(document.front(), (foundation::SchemaLeaf{"key", none, none}));
  // Scope lists stand only on those leaves: none elsewhere in the text.
  const std::string& text = wd_api_v0::openApiDefinitionsText();
  // Counts every start position of the key in the raw text by searching again from one past each
  // hit.
  const auto occurrences = [&text](const std::string& key) {
    std::size_t count = 0;
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) ++count;
    return count;
  };
  // 21 read lists are 6 finance, 2 info, 12 evaluation and 1 price leaf. Write lists number 20
  // because price has none. Matching these counts shows scope lists appear nowhere else in the
  // text, including schemas outside the eight walked above.
  EXPECT_EQ(occurrences("\"x-readScopes\""), 21u);
  EXPECT_EQ(occurrences("\"x-writeScopes\""), 20u);
}

// Exactly one scheme, oAuth2, must exist, with its members in the order type, flow,
// authorizationUrl, tokenUrl, scopes. Both URLs are apiV0BaseUrl from the build settings followed
// by /authorization and /token.
TEST(OpenApiSecurityV0, TheSchemeAndItsTwentyOneScopesWithTheirRights) {
  const Json& scheme = openApiSecurityJson().at("oAuth2");
  EXPECT_EQ(openApiSecurityJson().size(), 1u);
  Texts keys;
  for (const auto& [key, value] : scheme.items()) keys.push_back(key);
  EXPECT_EQ(keys, (Texts{"type", "flow", "authorizationUrl", "tokenUrl", "scopes"}));
  EXPECT_EQ(scheme.at("type"), "oauth2");
  EXPECT_EQ(scheme.at("flow"), "accessCode");
  const std::string base = foundation::buildSettings::apiV0BaseUrl;
  EXPECT_EQ(scheme.at("authorizationUrl"), base + "/authorization");
  EXPECT_EQ(scheme.at("tokenUrl"), base + "/token");

  const std::vector<std::pair<std::string, std::string>> expected{
      {"app:access", "236"},
      {"app:address:read", "109"},
      {"app:address:write", "35"},
      {"app:address:info:read", "36"},
      {"app:address:info:write", "37"},
      {"app:address:finance:read", "38"},
      {"app:address:finance:write", "39"},
      {"app:document:read", "235"},
      {"app:document:write", "58"},
      {"app:project:read", "213"},
      {"app:project:write", "141"},
      {"app:project:evaluation:read", "144"},
      {"app:project:evaluation:write", "149"},
      {"app:externalDocument:read", "8"},
      {"app:externalDocument:write", "18"},
      {"app:externalDocument:delete", "14"},
      {"app:article:read", "118"},
      {"app:article:write", "40"},
      {"app:article:price:read", "113"},
      {"app:central:chefinfo", "179"},
      {"app:service:read", "91"},
  };
  // Takes what follows the last dot of each description, found with rfind so dots earlier in the
  // sentence do not matter. ASSERT stops the test at a description with no dot. The vector
  // comparison pins both the 21 scopes and their order.
  std::vector<std::pair<std::string, std::string>> rights;
  for (const auto& [scope, description] : scheme.at("scopes").items()) {
    const auto text = description.get<std::string>();
    const auto dot = text.rfind('.');
    ASSERT_NE(dot, std::string::npos) << scope;
    rights.emplace_back(scope, text.substr(dot + 1));
  }
  EXPECT_EQ(rights, expected);
  // Two full descriptions show the suffix joined directly after the sentence's closing period,
  // with no space.
  EXPECT_EQ(scheme.at("scopes").at("app:access"), "Access to Pelmor API.236");
  EXPECT_EQ(scheme.at("scopes").at("app:address:finance:read"),
            "Read access for finance booking, terms of payment and bank details for address.38");
}

}  // namespace
