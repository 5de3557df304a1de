// The eight v0 endpoint operations: what each sends, how its path arguments are carried and what it returns.

#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "endpoint_fixture.h"
#include "foundation/errors.h"
#include "foundation/parsed_number.h"
#include "support/fake_http_server.h"
#include "wd_api_v0/api/addresses_api.h"
#include "wd_api_v0/api/documents_api.h"
#include "wd_api_v0/api/employees_api.h"
#include "wd_api_v0/api/firms_api.h"
#include "wd_api_v0/api/projects_api.h"

using foundation::HttpResponse;
using test_support::FakeResponse;
using test_support::v0::ObjectAsTextClient;
using test_support::v0::RecordingClient;
using namespace wd_api_v0;

namespace {

// Shared bodies: kReject is what the handleEmployeeAction case expects on the wire, kEmptyForm
// serves checks where only the path matters, and kForm's text is compared verbatim, so member
// order and the 0.5 and 0.25 number format are part of it.
const HandleEmployeeActionModel kReject{.employeeAction = 3, .rejectReason = "no access"};
const PatchDocumentFormModel kEmptyForm{};
const PatchDocumentFormModel kForm{.editableFieldsValues = {{.fieldID = "F1", .boolFieldValue = true}},
                                   .images = {{.encodedImage = "iVBO",
                                               .width = foundation::ParsedNumber(0.5),
                                               .hight = foundation::ParsedNumber(0.25)}}};

using RequestStep = std::function<QCoro::Task<HttpResponse>(std::shared_ptr<ApiClient>)>;
// Runs the plain form against the client and checks its typed result for the case's answer.
using ResultCheck = std::function<void(std::shared_ptr<ApiClient>)>;

// Runs a coroutine task to completion through foundation::runSync and returns its value, so the
// tests can assert on results directly.
template <class T>
T run(QCoro::Task<T> task) {
  return foundation::runSync(std::move(task));
}

// Each operation is described twice: step calls the WithHttpInfo form, checked against method,
// target and body, and check calls the plain form against a queued 200 answer.
struct OperationCase {
  std::string name;
  RequestStep step;
  std::string method;
  std::string target;  // raw path and query
  std::string body;
  std::string answer;  // a 200 JSON answer for the plain form
  ResultCheck check;
};

// Every firm and key argument contains a blank, which shows up in the path as %20; list arguments
// are joined by commas and sent as %2C, and the paged operations put limit=5 first.
std::vector<OperationCase> operations() {
  return {
      {"firmsFirmDocumentsV2Get",
       [](auto c) {
         // The arguments are firm, type list, externalState list, sort and fields list, in the
         // order the query shows them.
         return DocumentsApi(c).firmsFirmDocumentsV2GetWithHttpInfo(
             "Alpha Beta", std::vector<std::string>{"A", "B"}, std::vector<std::string>{"1"}, "key.asc",
             std::vector<std::string>{"key", "date"});
       },
       "GET",
       "/firms/Alpha%20Beta/documents_v2?limit=5&type=A%2CB&externalState=1&sort=key.asc&fields=key%2Cdate",
       "", R"({"documents":[{"key":"D1"}],"count":1,"totalCount":9})",
       [](auto c) {
         // Only the firm is passed here, yet the answer is still decoded into a page, totalCount 9
         // included.
         const auto page = run(DocumentsApi(c).firmsFirmDocumentsV2Get("Alpha Beta"));
         ASSERT_TRUE(page);
         EXPECT_EQ(page->documents.at(0).key, "D1");
         EXPECT_EQ(page->totalCount, 9);
       }},
      {"firmsFirmProjectsV2Get",
       [](auto c) {
         return ProjectsApi(c).firmsFirmProjectsV2GetWithHttpInfo("Alpha Beta", std::vector<std::string>{"P"},
                                                                  "key.desc");
       },
       "GET", "/firms/Alpha%20Beta/projects_v2?limit=5&type=P&sort=key.desc", "",
       R"({"projects":[{"key":"P1"}],"count":1,"totalCount":1})",
       [](auto c) {
         const auto page = run(ProjectsApi(c).firmsFirmProjectsV2Get("Alpha Beta"));
         ASSERT_TRUE(page);
         EXPECT_EQ(page->projects.at(0).key, "P1");
       }},
      {"firmsFirmAddressesV2Get",
       [](auto c) { return AddressesApi(c).firmsFirmAddressesV2GetWithHttpInfo("Alpha Beta"); }, "GET",
       "/firms/Alpha%20Beta/addresses_v2?limit=5", "",
       R"({"addresses":[{"key":"A1"}],"count":1,"totalCount":2})",
       [](auto c) {
         const auto page = run(AddressesApi(c).firmsFirmAddressesV2Get("Alpha Beta"));
         ASSERT_TRUE(page);
         EXPECT_EQ(page->addresses.at(0).key, "A1");
       }},
      {"firmsGet", [](auto c) { return FirmsApi(c).firmsGetWithHttpInfo(); }, "GET", "/firms", "",
       R"({"list":[{"value":"Alpha Beta"}]})",
       [](auto c) {
         // firmsGet decodes a list of wrappers whose value is the firm name as text.
         const auto firms = run(FirmsApi(c).firmsGet());
         ASSERT_TRUE(firms);
         EXPECT_EQ(firms->list.at(0).value, "Alpha Beta");
       }},
      {"firmsFirmGet", [](auto c) { return FirmsApi(c).firmsFirmGetWithHttpInfo("Alpha Beta"); }, "GET",
       "/firms/Alpha%20Beta", "", R"({"firmName":"Alpha Beta GmbH","firmDataReadyToUse":true})",
       [](auto c) {
         const auto firm = run(FirmsApi(c).firmsFirmGet("Alpha Beta"));
         ASSERT_TRUE(firm);
         EXPECT_EQ(firm->firmName, "Alpha Beta GmbH");
       }},
      {"employeesKeyGet",
       [](auto c) {
         // The fields list goes out as one comma-joined parameter, escaped as %2C, after the
         // escaped key segment.
         return EmployeesApi(c).employeesKeyGetWithHttpInfo("E 1", std::vector<std::string>{"name", "group"});
       },
       "GET", "/employees/E%201?fields=name%2Cgroup", "", R"({"key":"E 1","name":"Max"})",
       [](auto c) {
         const auto employee = run(EmployeesApi(c).employeesKeyGet("E 1"));
         ASSERT_TRUE(employee);
         EXPECT_EQ(employee->name, "Max");
       }},
      {"firmsFirmDocumentsKeyHandleEmployeeActionPost",
       [](auto c) {
         return DocumentsApi(c).firmsFirmDocumentsKeyHandleEmployeeActionPostWithHttpInfo("Alpha Beta",
                                                                                          "SD 7", kReject);
       },
       "POST", "/firms/Alpha%20Beta/documents/SD%207/handleEmployeeAction",
       R"({"employeeAction":3,"rejectReason":"no access"})", R"({"handled":true})",
       [](auto c) {
         // The changing operations return std::any holding the body text unparsed, not a model.
         const std::any text = run(
             DocumentsApi(c).firmsFirmDocumentsKeyHandleEmployeeActionPost("Alpha Beta", "SD 7", kReject));
         EXPECT_EQ(std::any_cast<std::string>(text), R"({"handled":true})");
       }},
      {"firmsFirmDocumentsKeyWorkOrderFormPatch",
       [](auto c) {
         // The body is compared as exact text, so member order and number format in the PATCH body
         // matter.
         return DocumentsApi(c).firmsFirmDocumentsKeyWorkOrderFormPatchWithHttpInfo("Alpha Beta", "SD 7",
                                                                                    kForm);
       },
       "PATCH", "/firms/Alpha%20Beta/documents/SD%207/workOrderForm",
       R"({"editableFieldsValues":[{"fieldID":"F1","boolFieldValue":true}],"images":[{"encodedImage":"iVBO","width":0.5,"hight":0.25}]})",
       R"({"patched":1})",
       [](auto c) {
         const std::any text =
             run(DocumentsApi(c).firmsFirmDocumentsKeyWorkOrderFormPatch("Alpha Beta", "SD 7", kForm));
         EXPECT_EQ(std::any_cast<std::string>(text), R"({"patched":1})");
       }},
  };
}

class V0EndpointTest : public test_support::v0::EndpointFixture {};

// The recording client does not reach a server and answers 204, so this test sees what each step
// hands to invokeApi: no header or form parameters, a JSON content type only when there is a body,
// and oAuth2 as the one auth name.
TEST_F(V0EndpointTest, RequestStepHandsInvokeApiTheOperationsRequest) {
  auto recorder = std::make_shared<RecordingClient>();
  for (const auto& op : operations()) {
    SCOPED_TRACE(op.name);
    EXPECT_EQ(run(op.step(recorder)).statusCode, 204);  // the answer as it arrived
    const auto& call = recorder->invocations.back();
    EXPECT_EQ(call.method, op.method);
    // queryText rebuilds the query from the recorded parameters, so both tests can compare against
    // the same target string.
    EXPECT_EQ(call.path + queryText(call.queryParams), op.target);
    EXPECT_EQ(call.body, op.body);
    EXPECT_TRUE(call.headerParams.empty());
    EXPECT_TRUE(call.formParams.empty());
    EXPECT_EQ(call.contentType,
              op.body.empty() ? std::nullopt : std::optional<std::string>("application/json"));
    EXPECT_EQ(call.authNames, std::vector<std::string>{"oAuth2"});
  }
}

// Through the fake server the real client sends the encoded target unchanged, a charset-qualified
// content type only with a body, and exactly one bearer header with the fixture's token.
TEST_F(V0EndpointTest, EachOperationGoesOnTheWireAsDescribed) {
  for (const auto& op : operations()) {
    SCOPED_TRACE(op.name);
    run(op.step(client));
    const auto& sent = server.lastRequest();
    EXPECT_EQ(sent.method, op.method);
    EXPECT_EQ(sent.target, op.target);
    EXPECT_EQ(sent.body, op.body);
    EXPECT_EQ(sent.header("Content-Type"),
              op.body.empty() ? std::nullopt : std::optional<std::string>("application/json; charset=utf-8"));
    EXPECT_EQ(sent.header("Authorization"), "Bearer tok-0");
    EXPECT_EQ(sent.headerCount("Authorization"), 1);
  }
}

TEST_F(V0EndpointTest, EachOperationReturnsItsTypedResult) {
  for (const auto& op : operations()) {
    SCOPED_TRACE(op.name);
    // Each answer is queued just before its check, so there is one response per plain-form call.
    server.enqueue(FakeResponse::json(200, op.answer));
    op.check(client);
  }
}

// Arguments left as nullopt are omitted, but an empty list still sends type=; a blank in sort
// becomes +, unlike the %20 used in paths, and with no parameters the target has no ? at all.
TEST_F(V0EndpointTest, QueryCarriesOnlyTheGivenArgumentsAfterTheLimit) {
  struct Case {
    std::string label;
    RequestStep step;
    std::string query;
  };
  const Case cases[] = {
      {"addresses, firm only",
       [](auto c) { return AddressesApi(c).firmsFirmAddressesV2GetWithHttpInfo("F"); }, "limit=5"},
      {"documents, type and sort",
       [](auto c) {
         return DocumentsApi(c).firmsFirmDocumentsV2GetWithHttpInfo("F", std::vector<std::string>{"A", "B"},
                                                                    std::nullopt, "key.asc");
       },
       "limit=5&type=A%2CB&sort=key.asc"},
      {"documents, sort with a blank",
       [](auto c) {
         return DocumentsApi(c).firmsFirmDocumentsV2GetWithHttpInfo("F", std::nullopt, std::nullopt,
                                                                    "name desc");
       },
       "limit=5&sort=name+desc"},
      {"projects, empty type list still sent",
       [](auto c) {
         return ProjectsApi(c).firmsFirmProjectsV2GetWithHttpInfo("F", std::vector<std::string>{});
       },
       "limit=5&type="},
      {"addresses, fields",
       [](auto c) {
         return AddressesApi(c).firmsFirmAddressesV2GetWithHttpInfo("F", std::nullopt, std::nullopt,
                                                                    std::vector<std::string>{"key"});
       },
       "limit=5&fields=key"},
      {"employee, no fields", [](auto c) { return EmployeesApi(c).employeesKeyGetWithHttpInfo("E"); }, ""},
  };
  for (const auto& c : cases) {
    run(c.step(client));
    EXPECT_EQ(server.lastRequest().query(), c.query) << c.label;
    // A ? must appear exactly when the query is non-empty, so an empty query never leaves a
    // trailing ? behind.
    EXPECT_EQ(server.lastRequest().target.find('?') != std::string::npos, !c.query.empty()) << c.label;
  }
}

// Path arguments are escaped so that /, ?, #, %, & and braces cannot split the segment, start a
// query or fragment, or look like a placeholder; letters outside ASCII go out as UTF-8 escapes, ü
// as %C3%BC, while "...", ".a" and "._" pass unchanged.
TEST_F(V0EndpointTest, CompanyNamesAndKeysStayInsideOneSegment) {
  struct Case {
    std::string value;
    std::string segment;
  };
  const Case cases[] = {
      {"Alpha Beta", "Alpha%20Beta"},
      {"Müller & Söhne", "M%C3%BCller%20%26%20S%C3%B6hne"},
      {"a/b", "a%2Fb"},
      {"x?limit=1000#y", "x%3Flimit%3D1000%23y"},
      {"100%", "100%25"},
      {"{key}", "%7Bkey%7D"},
      {"...", "..."},
      {".a", ".a"},
      {". ", ".%20"},
      {"._", "._"},
      {".ä", ".%C3%A4"},
  };
  for (const auto& c : cases) {
    run(FirmsApi(client).firmsFirmGetWithHttpInfo(c.value));
    EXPECT_EQ(server.lastRequest().target, "/firms/" + c.segment) << c.value;
    // The same value as firm and as key must give the same segment in both places, so escaping
    // does not depend on the slot.
    run(DocumentsApi(client).firmsFirmDocumentsKeyHandleEmployeeActionPostWithHttpInfo(c.value, c.value,
                                                                                       kReject));
    EXPECT_EQ(server.lastRequest().target,
              "/firms/" + c.segment + "/documents/" + c.segment + "/handleEmployeeAction")
        << c.value;
  }
  // A firm that spells the other placeholder is never substituted a second time.
  run(DocumentsApi(client).firmsFirmDocumentsKeyWorkOrderFormPatchWithHttpInfo("{key}", "K", kEmptyForm));
  // The braces of the first segment stay escaped, and K appears only in the key slot.
  EXPECT_EQ(server.lastRequest().target, "/firms/%7Bkey%7D/documents/K/workOrderForm");
}

TEST_F(V0EndpointTest, DotSegmentArgumentsNeverReachAnotherResource) {
  auto recorder = std::make_shared<RecordingClient>();
  // The single-dot and double-dot segments are written as %2E and %2E%2E, so they no longer count
  // as dot segments when the path is resolved.
  run(DocumentsApi(recorder).firmsFirmDocumentsKeyWorkOrderFormPatchWithHttpInfo("..", ".", kEmptyForm));
  EXPECT_EQ(recorder->invocations.back().path, "/firms/%2E%2E/documents/%2E/workOrderForm");
  run(EmployeesApi(recorder).employeesKeyGetWithHttpInfo(".."));
  EXPECT_EQ(recorder->invocations.back().path, "/employees/%2E%2E");

  // The HTTP client cannot carry an escaped dot segment, so the request is refused before sending.
  EXPECT_EQ(apiFailure(FirmsApi(client).firmsFirmGet("..")).code(), 400);
  EXPECT_EQ(apiFailure(EmployeesApi(client).employeesKeyGet(".")).code(), 400);
  // The server recorded nothing across both calls, which tells the client-side refusal apart from
  // a 400 sent by the server.
  EXPECT_TRUE(server.requests().empty());
}

// A non-2xx answer becomes an ApiException with the status as code and the raw body as message; an
// empty body gives no value; null or an array where an object belongs throws TypeError; a page
// without its counts throws MissingValueError.
TEST_F(V0EndpointTest, ErrorsNothingAndNullAsTheResultStepSays) {
  const std::string error = R"({"errorMessage":"Firm not found","errorCode":"not_found"})";
  server.enqueue(FakeResponse::json(404, error));
  const ApiException notFound = apiFailure(DocumentsApi(client).firmsFirmDocumentsV2Get("Nowhere"));
  EXPECT_EQ(notFound.code(), 404);
  EXPECT_EQ(notFound.messageText(), error);

  server.enqueue(FakeResponse::json(404, error));
  EXPECT_EQ(
      apiFailure(DocumentsApi(client).firmsFirmDocumentsKeyWorkOrderFormPatch("F", "K", kForm)).messageText(),
      error);

  // An empty body is treated like no content whether the status is 204 or 200.
  for (auto answer : {FakeResponse::json(204, ""), FakeResponse::json(200, "")}) {
    server.enqueue(answer);
    EXPECT_FALSE(run(FirmsApi(client).firmsGet())) << answer.status;
    server.enqueue(answer);
    EXPECT_FALSE(run(DocumentsApi(client).firmsFirmDocumentsKeyHandleEmployeeActionPost("F", "K", kReject))
                     .has_value())
        << answer.status;
  }

  for (const char* body : {"null", "[]"}) {
    server.enqueue(FakeResponse::json(200, body));
    EXPECT_THROW(run(ProjectsApi(client).firmsFirmProjectsV2Get("F")), foundation::TypeError) << body;
    server.enqueue(FakeResponse::json(200, body));
    EXPECT_THROW(run(EmployeesApi(client).employeesKeyGet("E")), foundation::TypeError) << body;
  }
  // documents alone is not enough here, because count and totalCount are required.
  server.enqueue(FakeResponse::json(200, R"({"documents":[]})"));
  EXPECT_THROW(run(DocumentsApi(client).firmsFirmDocumentsV2Get("F")), foundation::MissingValueError);

  // The changing operations hand back the body text as it came, null included.
  server.enqueue(FakeResponse::json(200, "null"));
  EXPECT_EQ(std::any_cast<std::string>(
                run(DocumentsApi(client).firmsFirmDocumentsKeyHandleEmployeeActionPost("F", "K", kReject))),
            "null");
}

TEST_F(V0EndpointTest, ObjectResultNeedsTheConnectionCoresDecoder) {
  // A bare ApiClient that is only pointed at the server by useServer finds no class to decode the
  // {} answer into, so the call fails with code 500 and that message.
  auto plain = std::make_shared<ApiClient>();
  useServer(*plain);
  server.enqueue(FakeResponse::json(200, "{}"));
  const ApiException e =
      apiFailure(DocumentsApi(plain).firmsFirmDocumentsKeyHandleEmployeeActionPost("F", "K", kReject));
  EXPECT_EQ(e.code(), 500);
  EXPECT_EQ(e.messageText(), "Could not find a suitable class for deserialization");
}

// Every endpoint class rejects a null client with ArgumentError at construction, before any call
// can be made.
TEST(V0EndpointConstruction, NeedsAClient) {
  EXPECT_THROW(DocumentsApi(nullptr), foundation::ArgumentError);
  EXPECT_THROW(ProjectsApi(nullptr), foundation::ArgumentError);
  EXPECT_THROW(AddressesApi(nullptr), foundation::ArgumentError);
  EXPECT_THROW(FirmsApi(nullptr), foundation::ArgumentError);
  EXPECT_THROW(EmployeesApi(nullptr), foundation::ArgumentError);
}

}  // namespace
