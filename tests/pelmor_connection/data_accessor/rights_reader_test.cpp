// The scope names of the rights in both API definitions, and the field scopes every resource model yields.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pelmor_connection/data_accessor/rights/right_converter.h"
#include "pelmor_connection/data_accessor/rights/rights_reader.h"
#include "pelmor_connection/models/address/enums/address_field_enum.h"
#include "pelmor_connection/models/attachment/enums/attachment_field_enum.h"
#include "pelmor_connection/models/calendar_events/enums/calendar_event_field_enum.h"
#include "pelmor_connection/models/companies/enums/company_field_enum.h"
#include "pelmor_connection/models/document/enums/document_field_enum.h"
#include "pelmor_connection/models/employee/enums/employee_field_enum.h"
#include "pelmor_connection/models/item/enums/item_field_enum.h"
#include "pelmor_connection/models/project/enums/project_field_enum.h"
#include "pelmor_connection/models/serviced_object/enums/serviced_object_field_enum.h"

namespace pelmor_connection {
namespace {

// Returns the message of a RightsDefinitionError thrown by the call; any other exception escapes
// the test. When nothing is thrown, it records a failure and returns an empty string, so the
// caller's comparison fails too.
std::string failureText(const std::function<void()>& call) {
  try {
    call();
  } catch (const RightsDefinitionError& e) {
    return e.what();
  }
  ADD_FAILURE() << "nothing raised";
  return {};
}

TEST(Right, TextFormAndNumbers) {
  EXPECT_EQ(rightToString(Right::documentRead), "Right.documentRead");
  EXPECT_EQ(rightToString(Right::communicationSystem), "Right.communicationSystem");
  // The map is keyed by number strings. Both "236" and "239" map to Right::app, so one right can
  // have more than one number.
  const auto& numbers = RightConverter::_rightsMap();
  EXPECT_EQ(numbers.size(), 24u);
  EXPECT_EQ(numbers.at("236"), Right::app);
  EXPECT_EQ(numbers.at("239"), Right::app);
  // Every right has a number.
  for (const auto& [right, name] : rightNames) {
    EXPECT_TRUE(std::ranges::any_of(numbers, [&](const auto& entry) { return entry.second == right; })) << name;
  }
}

TEST(ScopeNames, BothDefinitionsGiveTheScopeOfEveryRight) {
  struct Row {
    Right right;
    // nullptr means the right must be absent from the v0 map, not present with an empty name.
    const char* v0;  // nullptr: none
    const char* v1;
  };
  const Row rows[] = {
      {Right::app, "app:access", "api:access"},
      {Right::addressRead, "app:address:read", "api:addresses:read"},
      {Right::addressWrite, "app:address:write", "api:addresses:write"},
      {Right::addressInfoRead, "app:address:info:read", "api:addresses:info:read"},
      {Right::addressInfoWrite, "app:address:info:write", "api:addresses:info:write"},
      {Right::addressFinanceRead, "app:address:finance:read", "api:addresses:finance:read"},
      {Right::addressFinanceWrite, "app:address:finance:write", "api:addresses:finance:write"},
      {Right::attachmentRead, "app:externalDocument:read", "api:attachments:read"},
      {Right::attachmentWrite, "app:externalDocument:write", "api:attachments:write"},
      {Right::attachmentDelete, "app:externalDocument:delete", "api:attachments:delete"},
      {Right::documentRead, "app:document:read", "api:documents:read"},
      {Right::documentWrite, "app:document:write", "api:documents:write"},
      {Right::itemRead, "app:article:read", "api:items:read"},
      {Right::itemWrite, "app:article:write", "api:items:write"},
      {Right::itemPriceRead, "app:article:price:read", "api:items:price:read"},
      {Right::projectRead, "app:project:read", "api:projects:read"},
      {Right::projectWrite, "app:project:write", "api:projects:write"},
      {Right::projectEvaluationRead, "app:project:evaluation:read", "api:projects:evaluation:read"},
      {Right::projectEvaluationWrite, "app:project:evaluation:write", "api:projects:evaluation:write"},
      {Right::reportRead, "app:central:chefinfo", "api:reports:read"},
      {Right::servicedObjectRead, "app:service:read", "api:servicedObjects:read"},
      {Right::loggedTimeTrackingRead, nullptr, "api:loggedTimeTrackingEntries:readWrite"},
      {Right::communicationSystem, nullptr, "api:communicationSystem:read"},
  };
  const auto v0 = RightsReaderBase::getScopesNamesFromOpenApi(ApiVersion::v0);
  const auto v1 = RightsReaderBase::getScopesNamesFromOpenApi(ApiVersion::v1);
  // 21 is the 23 rows minus the two with no v0 scope; v1 has a scope for every row.
  EXPECT_EQ(v0.size(), 21u);
  EXPECT_EQ(v1.size(), 23u);
  for (const Row& row : rows) {
    SCOPED_TRACE(rightToString(row.right));
    if (row.v0 == nullptr) {
      EXPECT_FALSE(v0.contains(row.right));
    } else {
      EXPECT_EQ(v0.at(row.right), row.v0);
    }
    EXPECT_EQ(v1.at(row.right), row.v1);
  }
}

TEST(ScopeNames, NumberTextsAndFailures) {
  // The number after the last dot of a description picks the right, so "(v. 2).235" still reads
  // 235. ordered_json keeps the written order, so "x:second" is read after "x:first".
  const auto scopes = nlohmann::ordered_json::parse(R"({
      "x:first": "Access to the app.236",
      "x:docs": "Read documents (v. 2).235",
      "x:second": "Also access.239"
  })");
  const auto map = RightsReaderBase::scopesNamesFromScopes(scopes, ApiVersion::v1);
  // Three scopes give two entries because x:first and x:second both resolve to app.
  EXPECT_EQ(map.size(), 2u);
  EXPECT_EQ(map.at(Right::app), "x:second");  // the later scope of the same right wins
  EXPECT_EQ(map.at(Right::documentRead), "x:docs");

  // A description without a dot is reported as a missing number. The message names the version as
  // "ApiVersion.v0" and also names the scope.
  EXPECT_EQ(failureText([] {
              RightsReaderBase::scopesNamesFromScopes(nlohmann::ordered_json::parse(R"({"x:a": "No number"})"),
                                                      ApiVersion::v0);
            }),
            "For api: ApiVersion.v0, for right: x:a in description the number of Pelmor right is missing.");
  // A trailing dot leaves an empty number, which is reported like an unknown one. The message
  // shows the scope name joined with the text after the dot, here "x:b.".
  EXPECT_EQ(failureText([] {
              RightsReaderBase::scopesNamesFromScopes(nlohmann::ordered_json::parse(R"({"x:b": "Ends in a dot."})"),
                                                      ApiVersion::v1);
            }),
            "For api: ApiVersion.v1, the right: x:b. is missing in enum definition or map of enums.");
  // A number absent from the number map fails the same way, as "x:c.999".
  EXPECT_EQ(failureText([] {
              RightsReaderBase::scopesNamesFromScopes(nlohmann::ordered_json::parse(R"({"x:c": "Unknown.999"})"),
                                                      ApiVersion::v1);
            }),
            "For api: ApiVersion.v1, the right: x:c.999 is missing in enum definition or map of enums.");
}

// The paths a reader's walks ask for, per version, with the converter's answers.
template <class T, class Converter>
struct RecordingReader {
  // These two vectors receive every path the reader's constructor asks the converters about, in
  // call order.
  std::vector<std::string> v0Paths;
  std::vector<std::string> v1Paths;
  std::optional<RightsReader<T>> reader;

  // The reader is emplaced only after both vectors exist, because its constructor already walks
  // the models and calls the lambdas. The lambdas capture this, so the paths land in this object's
  // vectors.
  RecordingReader() {
    reader.emplace(
        [this](std::string_view path) {
          v0Paths.emplace_back(path);
          return Converter::getFieldV0(path);
        },
        [this](std::string_view path) {
          v1Paths.emplace_back(path);
          return Converter::getFieldV1(path);
        });
  }
  static bool has(const std::vector<std::string>& paths, const std::string& path) {
    return std::ranges::find(paths, path) != paths.end();
  }
};

template <class T, class Converter>
void expectCounts(const char* model, std::size_t v0, std::size_t v1) {
  SCOPED_TRACE(model);
  const RecordingReader<T, Converter> recording;
  const auto& reader = *recording.reader;
  EXPECT_EQ(recording.v0Paths.size(), v0);
  EXPECT_EQ(recording.v1Paths.size(), v1);
  EXPECT_EQ(reader.v0ReadScopes.size(), v0);
  EXPECT_EQ(reader.v0WriteScopes.size(), v0);
  EXPECT_EQ(reader.v1ReadScopes.size(), v1);
  EXPECT_EQ(reader.v1WriteScopes.size(), v1);
}

TEST(RightsReader, WalksFindEveryFieldOfEachModel) {
  // The counts differ between versions for most models, for example project with 39 fields in v0
  // and 60 in v1.
  expectCounts<CompanyField, CompanyFieldConverter>("company", 3, 3);
  expectCounts<EmployeeField, EmployeeFieldConverter>("employee", 4, 5);
  expectCounts<AddressField, AddressFieldConverter>("address", 46, 45);
  expectCounts<ItemField, ItemFieldConverter>("item", 8, 8);
  expectCounts<DocumentField, DocumentFieldConverter>("document", 50, 54);
  expectCounts<ProjectField, ProjectFieldConverter>("project", 39, 60);
  expectCounts<ServicedObjectField, ServicedObjectFieldConverter>("servicedObject", 117, 114);
  expectCounts<AttachmentField, AttachmentFieldConverter>("attachment", 7, 6);
}

TEST(RightsReader, IndexOfTwoKeyWrappersIsSkippedOnly) {
  using Documents = RecordingReader<DocumentField, DocumentFieldConverter>;
  const Documents documents;
  EXPECT_TRUE(Documents::has(documents.v1Paths, "fitters.fitter.employeeKey"));
  EXPECT_FALSE(Documents::has(documents.v1Paths, "fitters.index"));

  using ServicedObjects = RecordingReader<ServicedObjectField, ServicedObjectFieldConverter>;
  const ServicedObjects servicedObjects;
  // Serviced objects in v0 still ask for appointments.index, so the index is skipped only for some
  // wrappers.
  EXPECT_TRUE(ServicedObjects::has(servicedObjects.v0Paths, "appointments.index"));
}

TEST(RightsReader, FieldScopes) {
  const RightsReader<ItemField> items(ItemFieldConverter::getFieldV0, ItemFieldConverter::getFieldV1);
  // A field without a scope maps to a one-element vector holding an empty string, not to an empty
  // vector.
  const std::vector<std::string> none{""};
  EXPECT_EQ(items.v0ReadScopes.at(ItemField::price), std::vector<std::string>{"app:article:price:read"});
  // The item price has a read scope but no write scope.
  EXPECT_EQ(items.v0WriteScopes.at(ItemField::price), none);
  EXPECT_EQ(items.v1ReadScopes.at(ItemField::price), std::vector<std::string>{"api:items:price:read"});
  EXPECT_EQ(items.v0ReadScopes.at(ItemField::key), none);
  EXPECT_EQ(items.v0WriteScopes.at(ItemField::key), none);

  // Only the finance and info fields of addresses, the evaluation fields of projects and the item price
  // carry scopes.
  const RightsReader<CompanyField> companies(CompanyFieldConverter::getFieldV0, CompanyFieldConverter::getFieldV1);
  for (const auto* map : {&companies.v0ReadScopes, &companies.v0WriteScopes, &companies.v1ReadScopes,
                          &companies.v1WriteScopes}) {
    // Every company field, in both versions and both directions, has no scope.
    for (const auto& [field, scopes] : *map) EXPECT_EQ(scopes, none);
  }
  const RightsReader<AddressField> addresses(AddressFieldConverter::getFieldV0, AddressFieldConverter::getFieldV1);
  // The expected scope is taken from the parsed v1 definitions rather than written out. At least
  // one address field must carry exactly the finance-read scope.
  const auto v1Scopes = RightsReaderBase::getScopesNamesFromOpenApi(ApiVersion::v1);
  std::size_t financeRead = 0;
  for (const auto& [field, scopes] : addresses.v1ReadScopes) {
    if (scopes == std::vector<std::string>{v1Scopes.at(Right::addressFinanceRead)}) ++financeRead;
  }
  EXPECT_GT(financeRead, 0u);
}

TEST(RightsReader, Failures) {
  EXPECT_EQ(failureText([] {
              // A v1 converter that has no field for "companyLogo" makes the constructor throw and
              // name that path.
              RightsReader<CompanyField>(CompanyFieldConverter::getFieldV0,
                                         [](std::string_view path) -> std::optional<CompanyField> {
                                           if (path == "companyLogo") return std::nullopt;
                                           return CompanyFieldConverter::getFieldV1(path);
                                         });
            }),
            "The field companyLogo has no enum!");
  // An empty map fails with the "on the map" message. CalendarEventField with the v1 map fails
  // with a different message: no model name is defined for that field type.
  EXPECT_EQ(failureText([] { RightsReader<CompanyField>::getModelName({}); }),
            "RightsReader: The model name for this type of field was not defined on the map");
  EXPECT_EQ(failureText([] { RightsReader<CalendarEventField>::getModelName(ModelConverter::apiV1StringsMap()); }),
            "RightsReader: The model name for this type of field was not defined");
  // Under the v0 map, items resolve to "articleModel" and employees to "employeeModel_v2".
  EXPECT_EQ(RightsReader<ItemField>::getModelName(ModelConverter::apiV0StringsMap()), "articleModel");
  EXPECT_EQ(RightsReader<EmployeeField>::getModelName(ModelConverter::apiV0StringsMap()), "employeeModel_v2");
}

}  // namespace
}  // namespace pelmor_connection
