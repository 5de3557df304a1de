// The documents handler: sort texts per version, the two write operations and their failures.

#include <gtest/gtest.h>

#include "foundation/errors.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_documents_handler.h"
#include "pelmor_connection/resource_handlers/handler_test_fixture.h"

using namespace pelmor_connection;
using test_support::FakeResponse;

namespace handler_tests {
namespace {

using DocumentsHandlerTest = HandlerTest;

// This turns each comma into %2C, as it appears in the sent query; for example "a,b" becomes
// "a%2Cb". All other characters pass unchanged.
std::string encodedSort(std::string_view text) {
  std::string out;
  for (const char c : text) out += c == ',' ? std::string("%2C") : std::string(1, c);
  return out;
}

TEST_F(DocumentsHandlerTest, GetDocumentsSendsTheSortTextsOfTheVersion) {
  struct Case {
    ApiVersion version;
    std::string path;
    std::string sort;
  };
  const std::vector<DocumentSort> sorts{DocumentSort::lastChangeDateTimeDsc, DocumentSort::keyAsc};
  // v0 sends only the first sort, so only its v0 text is expected.
  const std::string v0First(DocumentSortConverter::_apiV0stringsMap().at(DocumentSort::lastChangeDateTimeDsc));
  // v1 sends both sorts joined by a comma, which encodedSort later turns into %2C.
  const std::string v1Both = std::string(DocumentSortConverter::_apiV1stringsMap().at(sorts[0])) + "," +
                             std::string(DocumentSortConverter::_apiV1stringsMap().at(sorts[1]));
  // v0 uses the firms path with the _v2 suffix, and v1 uses the companies path.
  const Case cases[] = {
      {ApiVersion::v0, "/firms/F1/documents_v2", v0First},
      {ApiVersion::v1, "/v1/companies/F1/documents", v1Both},
  };
  for (const Case& c : cases) {
    useVersion(c.version);
    server.enqueue(FakeResponse::json(200, R"({"documents":[],"count":0,"totalCount":9})"));
    const auto list = foundation::runSync(ApiDocumentsHandler().getDocuments("F1", sorts));
    EXPECT_EQ(server.lastRequest().path(), c.path);
    // Both versions put limit=5 before the sort.
    EXPECT_EQ(server.lastRequest().query(), "limit=5&sort=" + encodedSort(c.sort)) << toString(c.version);
    EXPECT_EQ(list.totalCount(), 9);
  }
}

TEST_F(DocumentsHandlerTest, GetDocumentsFailures) {
  useVersion(ApiVersion::v0);
  // An empty sort list fails with StateError, and nothing reaches the server.
  EXPECT_TRUE(failsWith<foundation::StateError>(ApiDocumentsHandler().getDocuments("F1", {})));
  EXPECT_TRUE(server.requests().empty());
  for (const ApiVersion version : {ApiVersion::v0, ApiVersion::v1}) {
    useVersion(version);
    // A one-sort list is enough to reach the server. An empty 204 then gives UnimplementedError,
    // and a 500 keeps its code and text.
    server.enqueue(FakeResponse::text(204, ""));
    EXPECT_TRUE(failsWith<foundation::UnimplementedError>(
        ApiDocumentsHandler().getDocuments("F1", {DocumentSort::keyAsc})));
    server.enqueue(FakeResponse::text(500, "boom"));
    const auto failure = apiFailureOf(ApiDocumentsHandler().getDocuments("F1", {DocumentSort::keyAsc}));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->apiException().code(), 500);
    EXPECT_EQ(failure->messageText(), "boom");
  }
}

TEST_F(DocumentsHandlerTest, HandleEmployeeActionPerVersion) {
  struct Case {
    ApiVersion version;
    std::string path;
    std::string action;
  };
  // The action is encoded differently per version: v0 sends it as a number, here 2 for finish, and
  // v1 sends the quoted text "finish".
  const Case cases[] = {
      {ApiVersion::v0, "/firms/F1/documents/D1/handleEmployeeAction", "2"},
      {ApiVersion::v1, "/v1/companies/F1/documents/D1/handleEmployeeAction", "\"finish\""},
  };
  for (const Case& c : cases) {
    useVersion(c.version);
    server.enqueue(FakeResponse::text(200, "whatever"));
    foundation::runSync(ApiDocumentsHandler().handleEmployeeAction(
        "F1", "D1", EmployeeActionModel({.action = EmployeeAction::finish})));
    EXPECT_EQ(server.lastRequest().method, "POST");
    EXPECT_EQ(server.lastRequest().path(), c.path);
    // The body is searched as a substring, so other fields and key order do not matter; it is
    // printed if the check fails.
    EXPECT_NE(server.lastRequest().body.find("\"employeeAction\":" + c.action), std::string::npos)
        << server.lastRequest().body;
    server.enqueue(FakeResponse::text(204, ""));  // nothing answered is fine here
    foundation::runSync(ApiDocumentsHandler().handleEmployeeAction(
        "F1", "D1", EmployeeActionModel({.action = EmployeeAction::reject})));
    server.enqueue(FakeResponse::text(409, "conflict"));
    // A 409 on this write operation is reported as an IApiException with that code.
    const auto failure = apiFailureOf(ApiDocumentsHandler().handleEmployeeAction(
        "F1", "D1", EmployeeActionModel({.action = EmployeeAction::read})));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->apiException().code(), 409);
  }
}

TEST_F(DocumentsHandlerTest, PatchWorkOrderFormPerVersion) {
  struct Case {
    ApiVersion version;
    std::string path;
  };
  // Both versions send a PATCH, differing only in the path prefix.
  const Case cases[] = {
      {ApiVersion::v0, "/firms/F1/documents/D1/workOrderForm"},
      {ApiVersion::v1, "/v1/companies/F1/documents/D1/workOrderForm"},
  };
  for (const Case& c : cases) {
    useVersion(c.version);
    // An empty 200 answer is accepted for the patch, because no result is read from it.
    server.enqueue(FakeResponse::text(200, ""));
    foundation::runSync(
        ApiDocumentsHandler().patchWorkOrderForm("F1", "D1", WorkOrderFormModel({.documentNumber = "D1"})));
    EXPECT_EQ(server.lastRequest().method, "PATCH");
    EXPECT_EQ(server.lastRequest().path(), c.path);
    // A 400 keeps its body text as the failure message.
    server.enqueue(FakeResponse::text(400, "bad"));
    const auto failure = apiFailureOf(
        ApiDocumentsHandler().patchWorkOrderForm("F1", "D1", WorkOrderFormModel({.documentNumber = "D1"})));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->messageText(), "bad");
  }
}

}  // namespace
}  // namespace handler_tests
