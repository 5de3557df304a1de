// The v0 request pipeline against the loopback server.

#include "wd_api_v0/api_client.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <type_traits>

#include "foundation/build_settings.h"
#include "foundation/errors.h"
#include "foundation/run_sync.h"
#include "foundation/transport_errors.h"
#include "support/api_testing.h"
#include "support/fake_http_server.h"
#include "wd_api_v0/api.h"
#include "wd_api_v0/api_exception.h"
#include "wd_api_v0/auth/oauth.h"
#include "wd_api_v0/model/patch_document_model.h"
#include "wd_api_v1/api_exception.h"
#include "wd_api_v1/api_helper.h"

using test_support::FakeHttpServer;
using test_support::FakeResponse;
using wd_api_v0::_queryParams;
using wd_api_v0::ApiException;
using wd_api_v0::QueryParam;
using wd_api_v0::RequestBody;

namespace {

// Each API version keeps types of its own.
static_assert(!std::is_same_v<wd_api_v0::QueryParam, wd_api_v1::QueryParam>);
// `wd_api_v0::ApiException` does not derive from the v1 exception, so a handler that catches only
// the v1 type lets v0 failures pass.
static_assert(!std::is_base_of_v<wd_api_v1::ApiException, wd_api_v0::ApiException>);

using Call = test_support::ApiCall<QueryParam>;

// `a` is taken by value and `b` is appended after it, so the query keeps the order of its
// arguments. For example, limit then sort gives "?limit=5&sort=...".
std::vector<QueryParam> concat(std::vector<QueryParam> a, const std::vector<QueryParam>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Requests go to "/firms" with the "oAuth2" scheme unless a test says otherwise.
class V0ApiClientTest : public ::testing::Test {
 protected:
  // Points every test's client at the loopback server, so no request leaves the process.
  void SetUp() override { client.basePath = server.baseUrl(); }

  // Fills in defaults only when a field is left unset. A call built as `{}` therefore targets
  // "/firms" with the "oAuth2" scheme.
  foundation::HttpResponse invoke(Call call) {
    if (call.path == "/") call.path = "/firms";
    if (call.authNames.empty()) call.authNames = {"oAuth2"};
    return test_support::invokeApi(client, std::move(call));
  }

  ApiException failure(Call call) {
    // If nothing is raised, this yields `ApiException(0, "")`. Code 0 and an empty message make
    // the caller's checks fail visibly instead of reading an empty optional.
    return test_support::raised<ApiException>([&] { invoke(std::move(call)); }).value_or(ApiException(0, ""));
  }

  FakeHttpServer server;
  wd_api_v0::ApiClient client;
};

TEST_F(V0ApiClientTest, StartsWithTheBuildsHostAndAnEmptyBearerToken) {
  wd_api_v0::ApiClient fresh;
  EXPECT_EQ(fresh.basePath, foundation::buildSettings::apiV0BaseUrl);
  EXPECT_TRUE(fresh.defaultHeaderMap.empty());
  ASSERT_EQ(fresh.authentications.size(), 1u);
  auto oauth = fresh.getAuthentication<wd_api_v0::OAuth>("oAuth2");
  ASSERT_TRUE(oauth);
  EXPECT_EQ(oauth->accessToken, "");
  // The fresh client holds only the "oAuth2" entry, so a lookup under any other name comes back
  // empty.
  EXPECT_FALSE(fresh.getAuthentication<wd_api_v0::OAuth>("apiKey"));
}

TEST_F(V0ApiClientTest, QueryStringsInListOrderAndEncoded) {
  const std::vector<std::string> types{"A", "B"};
  struct Case {
    std::vector<QueryParam> query;
    std::string target;
  };
  // Worked encodings: the space in "name desc" becomes '+'; "csv" joins the list with ',' (%2C);
  // "multi" repeats the key; "pipes" over a set gives the sorted order A|B (%7C); an empty
  // optional still writes "from=" with no value.
  const Case cases[] = {
      {{}, "/firms"},
      {concat(_queryParams("", "limit", 5), _queryParams("", "sort", std::string("name desc"))),
       "/firms?limit=5&sort=name+desc"},
      {_queryParams("csv", "type", types), "/firms?type=A%2CB"},
      {_queryParams("multi", "type", types), "/firms?type=A&type=B"},
      {_queryParams("pipes", "type", std::set<std::string>{"B", "A"}), "/firms?type=A%7CB"},
      {_queryParams("", "from", std::optional<int>()), "/firms?from="},
  };
  // Each `invoke` replaces the server's last request, so every case checks only its own target.
  for (const auto& c : cases) {
    invoke({.query = c.query});
    EXPECT_EQ(server.lastRequest().target, c.target);
  }
}

// The path is passed through unescaped, and the request still arrives percent-encoded. The space
// becomes %20, and each byte of the two-byte UTF-8 sequence becomes its own %XX.
TEST_F(V0ApiClientTest, PathValuesInsertedLiterallyAreEscapedByTheUriParser) {
  invoke({.path = "/firms/Alpha Beta/documents_v2"});
  EXPECT_EQ(server.lastRequest().path(), "/firms/Alpha%20Beta/documents_v2");
  invoke({.path = "/firms/M\xC3\xBCller/documents_v2"});
  EXPECT_EQ(server.lastRequest().path(), "/firms/M%C3%BCller/documents_v2");
}

// With an empty access token, no Authorization header is sent at all.
TEST_F(V0ApiClientTest, BearerHeaderOnlyWithAToken) {
  invoke({});
  EXPECT_EQ(server.lastRequest().headerCount("Authorization"), 0);

  client.getAuthentication<wd_api_v0::OAuth>("oAuth2")->accessToken = "tok-0";
  invoke({});
  // The header is looked up in lower case while it is counted under "Authorization", so this
  // relies on the server matching header names without regard to case.
  EXPECT_EQ(server.lastRequest().header("authorization"), "Bearer tok-0");
  EXPECT_EQ(server.lastRequest().headerCount("Authorization"), 1);

  // An unregistered scheme throws `ArgumentError` before anything is sent, which is why the
  // request count is still 2 afterwards.
  EXPECT_THROW(invoke({.authNames = {"apiKey"}}), foundation::ArgumentError);
  EXPECT_EQ(server.requests().size(), 2u);
}

// Covers four shapes. No body sends no content type. A JSON body is written compactly. A POST
// without a body sends an empty body. When form fields and the form content type are given, the
// form is sent in place of the JSON body, with "A B" becoming "user=A+B".
TEST_F(V0ApiClientTest, BodiesAndContentTypes) {
  const wd_api_v0::PatchDocumentModel patch{.externalState = 3};
  invoke({});
  EXPECT_FALSE(server.lastRequest().header("content-type"));
  EXPECT_EQ(server.lastRequest().body, "");

  invoke(
      {.method = "PATCH", .body = RequestBody::fromJson(patch.toJson()), .contentType = "application/json"});
  EXPECT_EQ(server.lastRequest().method, "PATCH");
  EXPECT_EQ(server.lastRequest().body, R"({"externalState":3})");
  EXPECT_TRUE(server.lastRequest().header("content-type")->starts_with("application/json"));

  invoke({.method = "POST"});
  EXPECT_EQ(server.lastRequest().method, "POST");
  EXPECT_EQ(server.lastRequest().body, "");

  invoke({.method = "POST",
          .body = RequestBody::fromJson(patch.toJson()),
          .form = {{"user", "A B"}},
          .contentType = "application/x-www-form-urlencoded"});
  EXPECT_EQ(server.lastRequest().body, "user=A+B");
}

TEST_F(V0ApiClientTest, AnswersOfEveryStatusComeBackAndDecode) {
  server.enqueue(FakeResponse::json(200, ""));
  const auto empty = invoke({});
  EXPECT_EQ(foundation::runSync(wd_api_v0::_decodeBodyBytes(empty)), "");

  // The bytes 0xFC and 0xDF are not valid UTF-8. The expected result shows each of them turned
  // into a two-byte UTF-8 sequence (C3 BC and C3 9F) while the ASCII bytes stay as they are.
  server.enqueue({200, "", {}, "Gr\xFC\xDF"});
  const auto latin1 = invoke({});
  EXPECT_EQ(foundation::runSync(wd_api_v0::_decodeBodyBytes(latin1)), "Gr\xC3\xBC\xC3\x9F");

  // A 404 answer is returned with its status rather than thrown, and `decodeErrorBodyBytes` hands
  // back the body text unchanged.
  server.enqueue(FakeResponse::json(404, R"({"errorMessage":"no firm"})"));
  const auto missing = invoke({.path = "/firms/x"});
  EXPECT_EQ(missing.statusCode, 404);
  EXPECT_EQ(wd_api_v0::decodeErrorBodyBytes(missing), R"({"errorMessage":"no firm"})");
}

// Three routes to an `ApiException`, each with its own message prefix and inner exception. The
// "OPTIONS" case must also leave the server untouched.
TEST_F(V0ApiClientTest, FailuresAreV0ApiExceptions) {
  // A firm name inserted literally must not step to another resource.
  const ApiException dots = failure({.path = "/firms/../employees/E1"});
  EXPECT_EQ(dots.messageText(), "Exception occurred: GET /firms/../employees/E1");
  EXPECT_TRUE(std::dynamic_pointer_cast<const foundation::FormatException>(dots.innerException()));

  const ApiException method = failure({.method = "OPTIONS"});
  EXPECT_EQ(method.code(), 400);
  EXPECT_EQ(method.messageText(), "Invalid HTTP operation: OPTIONS /firms");
  EXPECT_FALSE(method.innerException());
  EXPECT_TRUE(server.requests().empty());

  client.basePath = "http://127.0.0.1:" + std::to_string(test_support::unusedPort());
  // The query is sent, yet the expected message ends at "/firms", so the message text leaves the
  // query string out.
  const ApiException socket = failure({.query = _queryParams("", "limit", 5)});
  EXPECT_EQ(socket.code(), 400);
  EXPECT_EQ(socket.messageText(), "Socket operation failed: GET /firms");
  EXPECT_TRUE(std::dynamic_pointer_cast<const foundation::SocketException>(socket.innerException()));
  EXPECT_TRUE(socket.stackTrace());
}

// The text is "ApiException <code>: <message>". An inner exception adds " (Inner exception: ...)",
// and a stack trace follows after a blank line.
TEST(V0ApiExceptionText, CodeMessageAndInnerException) {
  EXPECT_EQ(ApiException(404, "x").toString(), "ApiException 404: x");
  const auto inner = std::make_shared<foundation::FormatException>("Invalid number", "abc");
  EXPECT_EQ(ApiException(500, "Exception during deserialization.", inner, "#0 here").toString(),
            "ApiException 500: Exception during deserialization. (Inner exception: FormatException: Invalid "
            "number\nabc)\n\n#0 here");
}

}  // namespace
