// The endpoint operations on company data: companies, employees, projects, documents, addresses, the
// recommended search, the calendar events and their settings.

#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "endpoint_fixture.h"
#include "foundation/errors.h"
#include "support/time_zone.h"
#include "wd_api_v1/api/addresses_api.h"
#include "wd_api_v1/api/calendar_events_api.h"
#include "wd_api_v1/api/companies_api.h"
#include "wd_api_v1/api/documents_api.h"
#include "wd_api_v1/api/employees_api.h"
#include "wd_api_v1/api/global_settings_api.h"
#include "wd_api_v1/api/projects_api.h"
#include "wd_api_v1/api/search_api.h"

using foundation::DateTime;
using foundation::HttpResponse;
using test_support::FakeResponse;
using test_support::RecordingClient;
using namespace wd_api_v1;

namespace {

using Client = std::shared_ptr<ApiClient>;
using Probe = std::optional<std::string>;

// What a result step gave: nothing, or one telling value of the typed result.
template <class T, class F>
QCoro::Task<Probe> probe(QCoro::Task<std::optional<T>> task, F read) {
  // Awaits the typed result step; an empty optional, which a 204 or an empty 200 body gives,
  // becomes nullopt, otherwise read picks the one string that shows the body was parsed into T.
  std::optional<T> result = co_await std::move(task);
  if (!result) co_return std::nullopt;
  co_return read(*result);
}

// For result steps that yield std::any, an empty any becomes nullopt; any other content must hold
// a std::string, or std::any_cast throws std::bad_any_cast.
QCoro::Task<Probe> probe(QCoro::Task<std::any> task) {
  std::any result = co_await std::move(task);
  if (!result.has_value()) co_return std::nullopt;
  co_return std::any_cast<std::string>(result);
}

// The collection is present even when empty: texts({}) makes getCompany send "?fields=" rather
// than leave the key out, while std::nullopt leaves the key out.
TextCollection texts(std::initializer_list<std::string> elements) {
  return std::vector<std::string>(elements);
}

// Holds a non-ASCII letter, a space and a slash, so one value tests the path escaping of all
// three.
const std::string kCompany = "Müller / Co";
// The segment kCompany must become: ü as its UTF-8 bytes %C3%BC, the space as %20 and the slash as
// %2F, which keeps the whole name inside one path segment.
const std::string kCompanySegment = "M%C3%BCller%20%2F%20Co";

// Its compact JSON form, with the enum written as "reject", is the body expected for
// handleEmployeeAction.
const HandleEmployeeActionModel kAction{.employeeAction = HandleEmployeeActionModelEmployeeActionEnum::reject,
                                        .rejectReason = "Kunde nicht da"};
// The expected PATCH body shows the image entry gaining "index":"<new>" although no index is set
// here, and carrying only the image fields set here.
const PatchDocumentFormModel kForm{
    .editableFieldsValues = {{.fieldID = "F1", .fieldValue = "ja"}},
    .images = {{.image = {.encodedImage = "QUJD", .positionX = 1.5, .page = 2}}}};

// One table row, shared by the four table-driven tests below: request runs the step that returns
// the raw HttpResponse, result runs the step that parses it into a Probe.
struct Operation {
  // Passed to SCOPED_TRACE or streamed into failures, so a failing row names itself.
  std::string name;
  std::function<QCoro::Task<HttpResponse>(Client)> request;
  std::function<QCoro::Task<Probe>(Client)> result;  // the same arguments as request
  std::string method;
  std::string target;  // raw path and query below "/v1"
  // Compact JSON expected on the wire, "" for none; the error test also uses it to tell the two
  // operations with a body, whose result is body text, from those that return a model.
  std::string body;
  std::string answer;  // a status 200 body
  std::string probe;   // what the result step reads from it
};

// Rebuilt on each call; its twelve rows must match the invocation count checked in the first test
// below, so a new row means changing that count too.
std::vector<Operation> operations() {
  return {
      {"getCompanies",
       [](Client c) {
         // Collection arguments are joined with commas and sent encoded, so
         // {"companyName","companyLogo"} becomes fields=companyName%2CcompanyLogo.
         return CompaniesApi(c).getCompaniesWithHttpInfo(texts({"companyName", "companyLogo"}));
       },
       [](Client c) {
         // Reads the second entry, so a list that parsed into fewer companies fails.
         return probe(CompaniesApi(c).getCompanies(texts({"companyName", "companyLogo"})),
                      [](const CompanyListModel& m) { return m.companies.at(1).companyName.value(); });
       },
       "GET", "/companies?fields=companyName%2CcompanyLogo", "",
       R"({"companies":[{"companyName":"A"},{"companyName":"B"}],"count":2,"totalCount":2})", "B"},
      {"getCompany", [](Client c) { return CompaniesApi(c).getCompanyWithHttpInfo(kCompany, texts({})); },
       [](Client c) {
         // The answer carries the name as UTF-8 and the probe compares it with kCompany, so
         // decoding of non-ASCII text is checked along with the escaped path.
         return probe(CompaniesApi(c).getCompany(kCompany, texts({})),
                      [](const CompanyModel& m) { return m.companyName.value(); });
       },
       "GET", "/companies/" + kCompanySegment + "?fields=", "",
       R"({"companyName":"Müller / Co","companyDataReadyToUse":true})", kCompany},
      {"getEmployees", [](Client c) { return EmployeesApi(c).getEmployeesWithHttpInfo(); },
       [](Client c) {
         // Joins name and totalCount; the answer sets count 1 but totalCount 7, so "Max/7" proves
         // the right counter was read. Called without arguments, it still sends limit=1000.
         return probe(EmployeesApi(c).getEmployees(), [](const EmployeesModel& m) {
           return m.employees.at(0).name.value() + "/" + std::to_string(m.totalCount);
         });
       },
       "GET", "/employees?limit=1000", "",
       R"({"employees":[{"key":"E1","name":"Max"}],"count":1,"totalCount":7})", "Max/7"},
      {"getEmployee",
       [](Client c) { return EmployeesApi(c).getEmployeeWithHttpInfo("E 1/2", texts({"name"})); },
       [](Client c) {
         // In a path segment the space goes out as %20 and the slash as %2F, so "E 1/2" becomes
         // E%201%2F2; in the query a space becomes + instead, as the calendar row shows.
         return probe(EmployeesApi(c).getEmployee("E 1/2", texts({"name"})),
                      [](const EmployeeModel& m) { return m.name.value(); });
       },
       "GET", "/employees/E%201%2F2?fields=name", "", R"({"key":"E 1/2","name":"Max"})", "Max"},
      {"getProjects",
       [](Client c) {
         // Query keys follow a fixed order, not the argument order: limit=5, projectType, sort,
         // then fields, though fields is passed first.
         return ProjectsApi(c).getProjectsWithHttpInfo(kCompany, texts({"key"}), texts({"active", "pending"}),
                                                       texts({"-startDate"}));
       },
       [](Client c) {
         return probe(ProjectsApi(c).getProjects(kCompany, texts({"key"}), texts({"active", "pending"}),
                                                 texts({"-startDate"})),
                      [](const ProjectListModel& m) { return m.projects.at(0).key.value(); });
       },
       "GET",
       "/companies/" + kCompanySegment +
           "/projects?limit=5&projectType=active%2Cpending&sort=-startDate&fields=key",
       "", R"({"projects":[{"key":"P1"}],"count":1,"totalCount":3})", "P1"},
      {"getDocuments",
       [](Client c) {
         // Here too the order is fixed, limit, documentType, workOrderState, sort, fields, while
         // the arguments come as types, fields, sort, states.
         return DocumentsApi(c).getDocumentsWithHttpInfo(kCompany, texts({"serviceDocument"}),
                                                         texts({"key", "date"}), texts({"-date"}),
                                                         texts({"prepared", "edited"}));
       },
       [](Client c) {
         return probe(
             DocumentsApi(c).getDocuments(kCompany, texts({"serviceDocument"}), texts({"key", "date"}),
                                          texts({"-date"}), texts({"prepared", "edited"})),
             [](const DocumentListModel& m) { return m.documents.at(0).key.value(); });
       },
       "GET",
       "/companies/" + kCompanySegment +
           "/documents?limit=5&documentType=serviceDocument&workOrderState=prepared%2Cedited&sort=-date"
           "&fields=key%2Cdate",
       "", R"({"documents":[{"key":"D1"}],"count":1,"totalCount":1})", "D1"},
      {"handleEmployeeAction",
       [](Client c) { return DocumentsApi(c).handleEmployeeActionWithHttpInfo(kCompany, "D 1/2", kAction); },
       [](Client c) { return probe(DocumentsApi(c).handleEmployeeAction(kCompany, "D 1/2", kAction)); },
       "POST", "/companies/" + kCompanySegment + "/documents/D%201%2F2/handleEmployeeAction",
       R"({"employeeAction":"reject","rejectReason":"Kunde nicht da"})", R"({"done":true})",
       R"({"done":true})"},
      {"patchWorkOrderForm",
       [](Client c) { return DocumentsApi(c).patchWorkOrderFormWithHttpInfo(kCompany, "D1", kForm); },
       [](Client c) { return probe(DocumentsApi(c).patchWorkOrderForm(kCompany, "D1", kForm)); }, "PATCH",
       "/companies/" + kCompanySegment + "/documents/D1/workOrderForm",
       R"({"editableFieldsValues":[{"fieldID":"F1","fieldValue":"ja"}],)"
       R"("images":[{"index":"<new>","image":{"encodedImage":"QUJD","positionX":1.5,"page":2}}]})",
       "OK", "OK"},
      {"getAddresses",
       [](Client c) {
         // The fields argument is std::nullopt, so no fields key is sent at all and sort follows
         // addressType directly.
         return AddressesApi(c).getAddressesWithHttpInfo(kCompany, texts({"customer"}), std::nullopt,
                                                         texts({"line1"}));
       },
       [](Client c) {
         return probe(
             AddressesApi(c).getAddresses(kCompany, texts({"customer"}), std::nullopt, texts({"line1"})),
             [](const AddressListModel& m) { return m.addresses.at(0).key.value(); });
       },
       "GET", "/companies/" + kCompanySegment + "/addresses?limit=5&addressType=customer&sort=line1", "",
       R"({"addresses":[{"key":"A1"}],"count":1,"totalCount":9})", "A1"},
      {"searchRecommended",
       [](Client c) {
         return SearchApi(c).searchRecommendedWithHttpInfo(kCompany, texts({"document", "project"}));
       },
       [](Client c) {
         return probe(SearchApi(c).searchRecommended(kCompany, texts({"document", "project"})),
                      [](const RecommendedSearchModel& m) {
                        // Walks through the nested result value to the document's key, so the
                        // inner objects must parse, not just the outer list.
                        return m.recommendationResults.at(0).value->document->key.value();
                      });
       },
       "GET", "/companies/" + kCompanySegment + "/searchRecommended?resourceTypes=document%2Cproject", "",
       R"({"recommendationResults":[{"value":{"document":{"key":"D7"}}}],"count":1})", "D7"},
      {"getCalendarEventsSettings",
       [](Client c) { return GlobalSettingsApi(c).getCalendarEventsSettingsWithHttpInfo(); },
       [](Client c) {
         return probe(GlobalSettingsApi(c).getCalendarEventsSettings(),
                      [](const CalendarEventsSettingsModel& m) {
                        // The answer's index is the string "0"; the probe checks the colour inside
                        // the nested event category.
                        return m.eventCategories.at(0).eventCategory->color.value();
                      });
       },
       "GET", "/globalSettings/calendarEvents", "",
       R"({"eventCategories":[{"index":"0","eventCategory":{"name":"Termin","color":"#ff0000"}}]})",
       "#ff0000"},
      {"getCalendarEvents",
       [](Client c) {
         // UTC times go out with milliseconds and a Z, colons escaped as %3A: utc(2024,3,4,23)
         // becomes 2024-03-04T23%3A00%3A00.000Z. The first time bounds endDateTime from below, the
         // second bounds startDateTime from above, and the owner key "E 1" becomes E+1.
         return CalendarEventsApi(c).getCalendarEventsWithHttpInfo(
             "E 1", DateTime::utc(2024, 3, 4, 23), DateTime::utc(2024, 3, 11, 23), texts({"key", "subject"}));
       },
       [](Client c) {
         return probe(
             CalendarEventsApi(c).getCalendarEvents("E 1", DateTime::utc(2024, 3, 4, 23),
                                                    DateTime::utc(2024, 3, 11, 23),
                                                    texts({"key", "subject"})),
             [](const CalendarEventsListModel& m) { return m.calendarEvents.at(0).subject.value(); });
       },
       "GET",
       "/calendarEvents?limit=50&ownerKey=E+1&endDateTime.gte=2024-03-04T23%3A00%3A00.000Z"
       "&startDateTime.lte=2024-03-11T23%3A00%3A00.000Z&fields=key%2Csubject",
       "", R"({"calendarEvents":[{"key":"C1","subject":"Wartung"}],"count":1,"totalCount":1})", "Wartung"},
  };
}

// Server and client come from the shared fixture, which points the client at the fake server below
// "/v1" with the token "tok-9".
class CompanyDataEndpointTest : public test_support::EndpointFixture {};

TEST_F(CompanyDataEndpointTest, RequestStepHandsInvokeApiTheOperationsRequest) {
  // The recorder stands in for the client and captures what each request step hands to invokeAPI;
  // the 204 checked below is the answer it gives unless told otherwise.
  auto recorder = std::make_shared<RecordingClient>();
  for (const auto& op : operations()) {
    SCOPED_TRACE(op.name);
    const HttpResponse response = run(op.request(recorder));
    EXPECT_EQ(response.statusCode, 204);  // the answer as it arrived
    test_support::expectHandedOver(recorder->invocations.back(), {op.method, op.target, op.body});
  }
  // One invocation per row, none added or lost, so this must equal the table's row count.
  EXPECT_EQ(recorder->invocations.size(), 12u);
}

TEST_F(CompanyDataEndpointTest, EachOperationGoesOnTheWireAsDescribed) {
  for (const auto& op : operations()) {
    SCOPED_TRACE(op.name);
    // Cleared per row so the size check sees only this operation's request.
    server.clearRequests();
    run(op.request(client));
    ASSERT_EQ(server.requests().size(), 1u);
    test_support::expectSent(server.lastRequest(), {op.method, op.target, op.body});
  }
}

TEST_F(CompanyDataEndpointTest, EachOperationReturnsItsTypedResult) {
  for (const auto& op : operations()) {
    // Queued before each result step so every row parses its own answer.
    server.enqueue(FakeResponse::json(200, op.answer));
    EXPECT_EQ(run(op.result(client)), op.probe) << op.name;
  }
}

TEST_F(CompanyDataEndpointTest, ErrorsNothingAndNonObjectsAsTheResultStepSays) {
  const std::string conflict = R"({"errorMessage":"Beleg gesperrt","errorCode":"locked"})";
  for (const auto& op : operations()) {
    // True only for handleEmployeeAction and patchWorkOrderForm, whose result is the body text
    // rather than a model.
    const bool objectResult = !op.body.empty();

    server.enqueue(FakeResponse::json(409, conflict));
    // The error body is kept verbatim as the message text, not split into its fields.
    const ApiException failed = apiFailure(op.result(client));
    EXPECT_EQ(failed.code(), 409) << op.name;
    EXPECT_EQ(failed.messageText(), conflict) << op.name;

    // An empty plain-text 500 still fails, with the status as the code.
    server.enqueue(FakeResponse::text(500, "", "text/plain"));
    EXPECT_EQ(apiFailure(op.result(client)).code(), 500) << op.name;

    // A 204 gives nothing even when the model's answer is queued as its body, and an empty 200
    // gives nothing too.
    server.enqueue(FakeResponse::json(204, op.answer));
    EXPECT_EQ(run(op.result(client)), std::nullopt) << op.name << " 204";
    server.enqueue(FakeResponse::json(200, ""));
    EXPECT_EQ(run(op.result(client)), std::nullopt) << op.name << " empty";

    server.enqueue(FakeResponse::json(200, "null"));
    // The JSON literal null comes back as text from the two body-text operations, but throws
    // TypeError where a model is expected.
    if (objectResult) {
      EXPECT_EQ(run(op.result(client)), "null") << op.name;  // the body text, unparsed
    } else {
      EXPECT_THROW(run(op.result(client)), foundation::TypeError) << op.name;
    }
  }
}

TEST_F(CompanyDataEndpointTest, QueryTextFollowsTheArguments) {
  using Step = std::function<QCoro::Task<HttpResponse>(Client)>;
  struct Case {
    std::string label;
    Step step;
    std::string target;
  };
  const std::string projects = "/companies/" + kCompanySegment + "/projects";
  // Each case leaves out or empties some arguments; only keys for present arguments appear, after
  // the fixed limit where an operation has one.
  const Case cases[] = {
      {"no optional argument", [](Client c) { return CompaniesApi(c).getCompaniesWithHttpInfo(); },
       "/companies"},
      {"empty collection", [](Client c) { return CompaniesApi(c).getCompaniesWithHttpInfo(texts({})); },
       "/companies?fields="},
      {"employees: only the fixed limit", [](Client c) { return EmployeesApi(c).getEmployeesWithHttpInfo(); },
       "/employees?limit=1000"},
      {"employees: sort goes before fields",
       [](Client c) {
         // Passed as fields then sort, yet sort is sent before fields.
         return EmployeesApi(c).getEmployeesWithHttpInfo(texts({"key", "name"}), texts({"name"}));
       },
       "/employees?limit=1000&sort=name&fields=key%2Cname"},
      {"projects: type only",
       [](Client c) {
         // fields is std::nullopt and leaves no key, while the type list joins into a%2Cb.
         return ProjectsApi(c).getProjectsWithHttpInfo(kCompany, std::nullopt, texts({"a", "b"}));
       },
       projects + "?limit=5&projectType=a%2Cb"},
      {"projects: fixed limit only",
       [](Client c) { return ProjectsApi(c).getProjectsWithHttpInfo(kCompany); }, projects + "?limit=5"},
      {"documents: work-order state only",
       [](Client c) {
         // Only the fifth argument is set, so workOrderState alone follows the fixed limit.
         return DocumentsApi(c).getDocumentsWithHttpInfo("C", std::nullopt, std::nullopt, std::nullopt,
                                                         texts({"ready"}));
       },
       "/companies/C/documents?limit=5&workOrderState=ready"},
      {"addresses: fields only",
       [](Client c) { return AddressesApi(c).getAddressesWithHttpInfo("C", std::nullopt, texts({"key"})); },
       "/companies/C/addresses?limit=5&fields=key"},
      {"search: no resource types", [](Client c) { return SearchApi(c).searchRecommendedWithHttpInfo("C"); },
       "/companies/C/searchRecommended"},
      {"values are query-encoded",
       [](Client c) {
         // Query encoding differs from path encoding: & becomes %26, = becomes %3D, a space
         // becomes +, ü becomes %C3%BC, and the joining commas become %2C.
         return SearchApi(c).searchRecommendedWithHttpInfo("C", texts({"a&b=c", "d e", "ü"}));
       },
       "/companies/C/searchRecommended?resourceTypes=a%26b%3Dc%2Cd+e%2C%C3%BC"},
  };
  for (const auto& c : cases) {
    run(c.step(client));
    // Targets are compared after the "/v1" base path.
    EXPECT_EQ(server.lastRequest().target, "/v1" + c.target) << c.label;
  }
}

TEST_F(CompanyDataEndpointTest, CalendarDateTimesTravelAsTheCallerHoldsThem) {
  // Every zone in the list expects the same text, so a local time is sent as written, with no
  // shift to UTC and no Z; the 250 in the last argument gives .000250 where the other time gives
  // .000.
  for (const char* zone : test_support::kTestTimeZones) {
    test_support::ScopedTimeZone tz(zone);
    run(CalendarEventsApi(client).getCalendarEventsWithHttpInfo(
        "E1", DateTime::local(2024, 3, 5, 9, 30), DateTime::local(2024, 3, 6, 0, 0, 0, 0, 250)));
    EXPECT_EQ(server.lastRequest().target,
              "/v1/calendarEvents?limit=50&ownerKey=E1&endDateTime.gte=2024-03-05T09%3A30%3A00.000"
              "&startDateTime.lte=2024-03-06T00%3A00%3A00.000250")
        << zone;
  }
}

TEST_F(CompanyDataEndpointTest, DotSegmentPathArgumentsNeverReachAnotherResource) {
  auto recorder = std::make_shared<RecordingClient>();
  // The request step escapes a value made only of dots letter by letter, so ".." reaches invokeAPI
  // as %2E%2E and stays inside its segment.
  run(DocumentsApi(recorder).handleEmployeeActionWithHttpInfo("C", "..", kAction));
  EXPECT_EQ(recorder->invocations.back().path, "/companies/C/documents/%2E%2E/handleEmployeeAction");
  // A single dot is escaped the same way, as %2E.
  run(ProjectsApi(recorder).getProjectsWithHttpInfo("."));
  EXPECT_EQ(recorder->invocations.back().path, "/companies/%2E/projects");

  // The HTTP client cannot carry an escaped dot segment, so the request is refused before sending.
  EXPECT_EQ(apiFailure(DocumentsApi(client).patchWorkOrderForm("..", "D1", kForm)).code(), 400);
  // Each refusal surfaces from the result step as an ApiException with code 400.
  EXPECT_EQ(apiFailure(EmployeesApi(client).getEmployee("..")).code(), 400);
  // Neither refused call reached the fake server.
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(CompanyDataEndpointTest, PathValuesStartingWithADotReachTheServerInTheirOwnSegment) {
  struct Case {
    std::string value;
    std::string segment;
  };
  // Values that only start with a dot keep it as written and escape the rest as usual: ". " gives
  // .%20, ".%" gives .%25, and "..a" stays unchanged.
  const Case cases[] = {{".a", ".a"}, {". ", ".%20"}, {"._", "._"}, {".ä", ".%C3%A4"}, {"..a", "..a"}, {".%", ".%25"}};
  for (const auto& c : cases) {
    // Each value is checked as a company segment, as both segments of one path, and as the
    // document segment of a PATCH.
    run(ProjectsApi(client).getProjectsWithHttpInfo(c.value));
    EXPECT_EQ(server.lastRequest().target, "/v1/companies/" + c.segment + "/projects?limit=5") << c.value;
    run(DocumentsApi(client).handleEmployeeActionWithHttpInfo(c.value, c.value, kAction));
    EXPECT_EQ(server.lastRequest().target,
              "/v1/companies/" + c.segment + "/documents/" + c.segment + "/handleEmployeeAction")
        << c.value;
    run(DocumentsApi(client).patchWorkOrderFormWithHttpInfo("C", c.value, kForm));
    EXPECT_EQ(server.lastRequest().target, "/v1/companies/C/documents/" + c.segment + "/workOrderForm") << c.value;
  }
}

TEST(CompanyDataEndpointConstruction, NeedsAClient) {
  // Every endpoint class rejects a null client at construction with ArgumentError, so no call can
  // start without one.
  EXPECT_THROW(CompaniesApi(nullptr), foundation::ArgumentError);
  EXPECT_THROW(EmployeesApi(nullptr), foundation::ArgumentError);
  EXPECT_THROW(ProjectsApi(nullptr), foundation::ArgumentError);
  EXPECT_THROW(DocumentsApi(nullptr), foundation::ArgumentError);
  EXPECT_THROW(AddressesApi(nullptr), foundation::ArgumentError);
  EXPECT_THROW(SearchApi(nullptr), foundation::ArgumentError);
  EXPECT_THROW(GlobalSettingsApi(nullptr), foundation::ArgumentError);
  EXPECT_THROW(CalendarEventsApi(nullptr), foundation::ArgumentError);
}

}  // namespace
