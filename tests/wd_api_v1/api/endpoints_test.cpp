// The endpoint operations of authorisation, server discovery, credential check and system state.

#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "endpoint_fixture.h"
#include "foundation/errors.h"
#include "foundation/run_sync.h"
#include "support/fake_http_server.h"
#include "wd_api_v1/api/authorization_api.h"
#include "wd_api_v1/api/default_api.h"
#include "wd_api_v1/api/licenses_api.h"
#include "wd_api_v1/api/system_api.h"
#include "wd_api_v1/api_client.h"
#include "wd_api_v1/api_exception.h"
#include "wd_api_v1/auth/oauth.h"

using foundation::HttpResponse;
using test_support::FakeHttpServer;
using test_support::FakeResponse;
using test_support::ObjectAsTextClient;
using test_support::RecordingClient;
using namespace wd_api_v1;

namespace {

// Positional fields in the order of the expected token body: grant type, client id and secret,
// licence, user, password, then an empty refresh token, which is still sent as "".
const PostTokenModel kTokenRequest{
    PostTokenGrantTypeModel::password, "app", "s3cret", "L-1", "max", "pw", ""};
// Licence, user and password, in the order the verifyCredentials body shows them.
const CredentialsModel kCredentials{"L-1", "max", "pw"};

// A complete license details answer; the model case reads its holder, and the missing-key case
// shows that the product alone is not enough.
constexpr const char* kLicenseDetails =
    R"({"product":"Pelmor Lindar","licenseHolder":"Muster GmbH","licenseNumber":"L-1","modules":[]})";

// One operation's request step, run against the client it is given.
using RequestStep = std::function<QCoro::Task<HttpResponse>(std::shared_ptr<ApiClient>)>;

// authenticated is false only for token and getServerInfo, which go out without the oAuth2 scheme
// and without a bearer header.
struct OperationCase {
  std::string name;
  RequestStep step;
  std::string method;
  std::string path;
  std::string body;
  bool authenticated;
};

// token and verifyCredentials send a JSON body; getServerInfo also checks that the licence is
// escaped into one segment.
std::vector<OperationCase> operations() {
  return {
      {"token", [](auto c) { return AuthorizationApi(c).tokenWithHttpInfo(kTokenRequest); }, "POST", "/token",
       R"({"grantType":"password","clientId":"app","clientSecret":"s3cret","license":"L-1","user":"max","pass":"pw","refreshToken":""})",
       false},
      {"getServerInfo", [](auto c) { return LicensesApi(c).getServerInfoWithHttpInfo("12/34 5"); }, "GET",
       "/licenses/12%2F34%205/serverInfo", "", false},
      {"getLicenseDetails", [](auto c) { return SystemApi(c).getLicenseDetailsWithHttpInfo(); }, "GET",
       "/system/licenseDetails", "", true},
      {"getPELMORState", [](auto c) { return SystemApi(c).getPELMORStateWithHttpInfo(); }, "GET",
       "/system/PELMORstate", "", true},
      {"verifyCredentials", [](auto c) { return DefaultApi(c).verifyCredentialsWithHttpInfo(kCredentials); },
       "POST", "/verifyCredentials", R"({"license":"L-1","user":"max","pass":"pw"})", true},
  };
}

class EndpointTest : public test_support::EndpointFixture {};

TEST_F(EndpointTest, RequestStepHandsInvokeApiTheOperationsRequest) {
  auto recorder = std::make_shared<RecordingClient>();
  for (const auto& op : operations()) {
    SCOPED_TRACE(op.name);
    const HttpResponse response = run(op.step(recorder));
    EXPECT_EQ(response.statusCode, 204);  // the answer as it arrived
    // The authenticated flag decides whether authNames must name the scheme twice or stay empty.
    test_support::expectHandedOver(recorder->invocations.back(),
                                   {op.method, op.path, op.body, op.authenticated});
  }
}

TEST_F(EndpointTest, EachOperationGoesOnTheWireAsDescribed) {
  for (const auto& op : operations()) {
    SCOPED_TRACE(op.name);
    // No answer is queued; only the outgoing request is checked.
    run(op.step(client));
    test_support::expectSent(server.lastRequest(), {op.method, op.path, op.body, op.authenticated});
  }
}

TEST_F(EndpointTest, LicenceNumbersStayInsideOneSegment) {
  struct Case {
    std::string license;
    std::string segment;
  };
  // Unreserved marks -_.!~*'() stay as written, every mark in ?#%&+=:@;,$ is escaped, braces too,
  // ü and ß go out as their UTF-8 bytes, three dots or a leading dot stay, and an empty licence
  // leaves an empty segment, /licenses//serverInfo.
  const Case cases[] = {
      {"12/34 5", "12%2F34%205"},
      {"Grüße", "Gr%C3%BC%C3%9Fe"},
      {"a-b_c.d!e~f*g'h(i)", "a-b_c.d!e~f*g'h(i)"},
      {"?#%&+=:@;,$", "%3F%23%25%26%2B%3D%3A%40%3B%2C%24"},
      {"{license}", "%7Blicense%7D"},
      {"...", "..."},
      {".ab", ".ab"},
      {".a", ".a"},
      {". ", ".%20"},
      {"._", "._"},
      {".ä", ".%C3%A4"},
      {"", ""},
  };
  for (const auto& c : cases) {
    run(LicensesApi(client).getServerInfoWithHttpInfo(c.license));
    EXPECT_EQ(server.lastRequest().target, "/v1/licenses/" + c.segment + "/serverInfo") << c.license;
  }
}

TEST_F(EndpointTest, DotSegmentLicencesNeverReachAnotherResource) {
  auto recorder = std::make_shared<RecordingClient>();
  // Whole-dot values are escaped to %2E%2E and %2E before invokeAPI sees them.
  run(LicensesApi(recorder).getServerInfoWithHttpInfo(".."));
  EXPECT_EQ(recorder->invocations.back().path, "/licenses/%2E%2E/serverInfo");
  run(LicensesApi(recorder).getServerInfoWithHttpInfo("."));
  EXPECT_EQ(recorder->invocations.back().path, "/licenses/%2E/serverInfo");

  // The HTTP client cannot carry an escaped dot segment, so the request is refused before sending.
  for (const char* license : {"..", "."}) {
    // The result step turns the refusal into an ApiException with code 400 for both values.
    const ApiException e = apiFailure(LicensesApi(client).getServerInfo(license));
    EXPECT_EQ(e.code(), 400) << license;
  }
  // Neither value reached the fake server.
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(EndpointTest, ResultStepTurnsAnswersIntoModelsNothingOrFailures) {
  // Each outcome selects one branch of the switch below: a parsed model, no result, or one kind of
  // failure.
  enum class Outcome { model, nothing, apiException, typeError, missingValue, formatError };
  // The UTF-8 bytes of U+FFFD, the replacement character that stands in for bytes the charset
  // cannot decode in an error body.
  const std::string fffd = "\xEF\xBF\xBD";
  struct Case {
    std::string label;
    FakeResponse answer;
    Outcome outcome;
    std::string message = {};  // of the ApiException
  };
  // Error bodies keep their text even when undecodable: a charset without a value reads \xFC as
  // Latin-1, giving ü, while us-ascii or UTF-8 turn bad bytes into U+FFFD; a success body with bad
  // UTF-8 fails instead.
  const Case cases[] = {
      {"model", FakeResponse::json(200, kLicenseDetails), Outcome::model},
      {"204 with a body", FakeResponse::json(204, kLicenseDetails), Outcome::nothing},
      {"200 empty", FakeResponse::json(200, ""), Outcome::nothing},
      {"200 empty, odd content type", FakeResponse::text(200, "", "text/plain; charset"), Outcome::nothing},
      {"401 error object", FakeResponse::json(401, R"({"errorMessage":"Unauthorized","errorCode":"x"})"),
       Outcome::apiException, R"({"errorMessage":"Unauthorized","errorCode":"x"})"},
      {"401 empty", FakeResponse::json(401, ""), Outcome::apiException, ""},
      {"401 bad UTF-8", FakeResponse::json(401, "{\"errorMessage\":\"\xFF\"}"), Outcome::apiException,
       "{\"errorMessage\":\"" + fffd + "\"}"},
      {"401 malformed content type",
       FakeResponse::text(401, "Zugriff verweigert \xFC", "text/plain; charset"), Outcome::apiException,
       "Zugriff verweigert \xC3\xBC"},
      {"503 ASCII with a high byte", FakeResponse::text(503, "busy \xFC", "text/plain; charset=us-ascii"),
       Outcome::apiException, "busy " + fffd},
      {"JSON null", FakeResponse::json(200, "null"), Outcome::typeError},
      {"JSON array", FakeResponse::json(200, "[1]"), Outcome::typeError},
      {"required key missing", FakeResponse::json(200, R"({"product":"Pelmor Lindar"})"),
       Outcome::missingValue},
      {"not JSON", FakeResponse::json(200, "{"), Outcome::formatError},
      {"success body with bad UTF-8", FakeResponse::json(200, "\"\xFF\""), Outcome::formatError},
  };
  for (const auto& c : cases) {
    server.enqueue(c.answer);
    // Runs the result step against whatever answer this case queued.
    auto call = [&] { return run(SystemApi(client).getLicenseDetails()); };
    switch (c.outcome) {
      case Outcome::model: {
        const auto details = call();
        ASSERT_TRUE(details) << c.label;
        EXPECT_EQ(details->licenseHolder, "Muster GmbH");
        break;
      }
      case Outcome::nothing:
        EXPECT_FALSE(call()) << c.label;
        break;
      case Outcome::apiException: {
        const ApiException e = apiFailure(SystemApi(client).getLicenseDetails());
        // The code is the answer's own status and the message is the decoded body text.
        EXPECT_EQ(e.code(), c.answer.status) << c.label;
        EXPECT_EQ(e.messageText(), c.message) << c.label;
        break;
      }
      case Outcome::typeError:
        EXPECT_THROW(call(), foundation::TypeError) << c.label;
        break;
      case Outcome::missingValue:
        EXPECT_THROW(call(), foundation::MissingValueError) << c.label;
        break;
      case Outcome::formatError:
        EXPECT_THROW(call(), foundation::FormatException) << c.label;
        break;
    }
  }
}

TEST_F(EndpointTest, Status204GivesNothingEvenWithABody) {
  // Qt drops the body of a 204 answer itself; another transport may carry one.
  auto recorder = std::make_shared<RecordingClient>();
  recorder->answer.headers["content-type"] = "application/json";
  recorder->answer.bodyBytes = kLicenseDetails;
  EXPECT_FALSE(run(SystemApi(recorder).getLicenseDetails()));
  // The same body at 200 parses into a model, so only the status decided the earlier empty result.
  recorder->answer.statusCode = 200;
  EXPECT_TRUE(run(SystemApi(recorder).getLicenseDetails()));

  recorder->answer.bodyBytes = "null";
  EXPECT_THROW(run(SystemApi(recorder).getLicenseDetails()), foundation::TypeError);
  // At 204 even a body that would fail parsing gives nothing, so the status is checked before the
  // body is read.
  recorder->answer.statusCode = 204;
  EXPECT_FALSE(run(SystemApi(recorder).getLicenseDetails()));
}

TEST_F(EndpointTest, ModelOperationsAskForTheirOwnType) {
  server.enqueue(FakeResponse::json(
      200, R"({"accessToken":"a","tokenType":"Bearer","expiresIn":60,"refreshToken":"r"})"));
  // Each operation decodes into its own model: the token's expiresIn, the server info's nested
  // apiUrl and the state's backupStatus enum.
  EXPECT_EQ(run(AuthorizationApi(client).token(kTokenRequest))->expiresIn, 60);

  server.enqueue(
      FakeResponse::json(200, R"({"pelmorVersion":"2024.1","supportedApis":[{"apiUrl":"https://x/v1"}]})"));
  EXPECT_EQ(run(LicensesApi(client).getServerInfo("L-1"))->supportedApis.at(0).apiUrl, "https://x/v1");

  server.enqueue(FakeResponse::json(200, R"({"activeUsers":4,"backupStatus":"overdue"})"));
  EXPECT_EQ(run(SystemApi(client).getPELMORState())->backupStatus, PelmorStateModelBackupStatusEnum::overdue);

  // An answer of another model's shape is read by this operation's model.
  server.enqueue(FakeResponse::json(200, R"({"activeUsers":4,"backupStatus":"overdue"})"));
  // A state-shaped answer given to token lacks the token's required keys and throws
  // MissingValueError; no other model is tried.
  EXPECT_THROW(run(AuthorizationApi(client).token(kTokenRequest)), foundation::MissingValueError);
}

TEST_F(EndpointTest, VerifyCredentialsReturnsTheBodyText) {
  server.enqueue(FakeResponse::text(200, "OK"));
  // The body text comes back unchanged inside a std::any, JSON included, with its spaces kept.
  EXPECT_EQ(std::any_cast<std::string>(run(DefaultApi(client).verifyCredentials(kCredentials))), "OK");

  server.enqueue(FakeResponse::json(200, R"({ "verified": true })"));
  EXPECT_EQ(std::any_cast<std::string>(run(DefaultApi(client).verifyCredentials(kCredentials))),
            R"({ "verified": true })");

  // An empty 200 and a 204 with a body both give an empty std::any.
  for (auto answer : {FakeResponse::json(200, ""), FakeResponse::json(204, "{}")}) {
    server.enqueue(answer);
    EXPECT_FALSE(run(DefaultApi(client).verifyCredentials(kCredentials)).has_value()) << answer.status;
  }

  server.enqueue(FakeResponse::json(401, R"({"errorMessage":"wrong password"})"));
  const ApiException wrong = apiFailure(DefaultApi(client).verifyCredentials(kCredentials));
  EXPECT_EQ(wrong.code(), 401);
  EXPECT_EQ(wrong.messageText(), R"({"errorMessage":"wrong password"})");

  // A plain client has no decoder for "Object".
  auto plain = std::make_shared<ApiClient>();
  // Points the plain client at the same fake server, unlike the fixture's client, which returned
  // the text above.
  useServer(*plain);
  server.enqueue(FakeResponse::json(200, "{}"));
  const ApiException noRow = apiFailure(DefaultApi(plain).verifyCredentials(kCredentials));
  // The missing decoder is reported as code 500 although the server answered 200.
  EXPECT_EQ(noRow.code(), 500);
  EXPECT_EQ(noRow.messageText(), "Could not find a suitable class for deserialization");
}

TEST_F(EndpointTest, CallOutlivesTheEndpointObjectAndTheCallersClient) {
  auto own = std::make_shared<ObjectAsTextClient>();
  useServer(*own);
  server.enqueue(FakeResponse::json(200, R"({"activeUsers":1,"backupStatus":"upToDate"})"));
  // The SystemApi temporary is destroyed at the end of this statement and own was moved away, yet
  // the awaited task still completes against the server.
  auto task = SystemApi(std::move(own)).getPELMORState();
  EXPECT_EQ(run(std::move(task))->activeUsers, 1);
}

TEST(EndpointConstruction, NeedsAClient) {
  // Each endpoint class refuses a null client with ArgumentError.
  EXPECT_THROW(AuthorizationApi(nullptr), foundation::ArgumentError);
  EXPECT_THROW(LicensesApi(nullptr), foundation::ArgumentError);
  EXPECT_THROW(SystemApi(nullptr), foundation::ArgumentError);
  EXPECT_THROW(DefaultApi(nullptr), foundation::ArgumentError);
}

}  // namespace
