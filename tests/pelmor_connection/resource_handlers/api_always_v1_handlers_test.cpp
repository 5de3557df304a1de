// The handlers that always use v1: system, licenses and authorization.

#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "pelmor_connection/resource_handlers/handler_test_fixture.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_authorization_handler.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_licenses_handler.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_system_handler.h"

using namespace pelmor_connection;
using test_support::FakeResponse;

namespace handler_tests {
namespace {

using AlwaysV1HandlersTest = HandlerTest;

// This token answer is shared by the path test and the body test. Its tokens differ from the ones
// sent, so the check shows the answer was parsed.
const char* kTokens =
    R"({"accessToken":"A2","tokenType":"bearer","expiresIn":3600,"refreshToken":"R2"})";

// Only refreshToken is set here. RequestBodies shows that the other fields still go out, as empty
// strings.
PostTokenRefreshTokenModel refreshModel() { return PostTokenRefreshTokenModel({.refreshToken = "R1"}); }
PostTokenPasswordModel passwordModel() {
  return PostTokenPasswordModel({.license = "L1", .user = "anna", .pass = "secret"});
}

// The v1 paths are used whatever the version; the plain client sends no bearer token.
TEST_F(AlwaysV1HandlersTest, PathsAndClientUnderBothVersions) {
  // Each case holds the answer to enqueue, the expected method and path, whether the Authorization
  // header must carry the access token, and a call that checks the parsed result.
  struct Case {
    std::string name;
    std::string answer;
    std::string method;
    std::string path;
    bool bearer;
    std::function<void()> call;
  };
  const Case cases[] = {
      {"getContractDetails",
       R"({"product":"Pelmor Lindar","licenseHolder":"Holder","licenseNumber":"L1","modules":[]})", "GET",
       "/v1/system/licenseDetails", true,
       [] {
         const auto details = foundation::runSync(ApiSystemHandler().getContractDetails());
         EXPECT_EQ(details.licensee(), "Holder");
         EXPECT_EQ(details.licenseNumber(), "L1");
       }},
      {"getPELMORstate", R"({"activeUsers":4,"backupStatus":"outdated"})", "GET", "/v1/system/PELMORstate", true,
       [] {
         const auto state = foundation::runSync(ApiSystemHandler().getPELMORstate());
         EXPECT_EQ(state.activeUsers(), 4);
         EXPECT_EQ(state.backupStatus(), BackupStatus::outdated);
       }},
      {"getServerInfo", R"({"pelmorVersion":"9.1","supportedApis":["/v1"]})", "GET",
       "/v1/licenses/L%201/serverInfo", false,
       [] {
         // The license "L 1" checks that the path segment is percent-encoded, giving "L%201".
         const auto info = foundation::runSync(ApiLicensesHandler().getServerInfo("L 1"));
         EXPECT_EQ(info.pelmorVersion(), "9.1");
       }},
      {"postTokenRefreshToken", kTokens, "POST", "/v1/token", false,
       [] {
         const auto tokens = foundation::runSync(ApiAuthorizationHandler().postTokenRefreshToken(refreshModel()));
         EXPECT_EQ(tokens.accessToken(), "A2");
         EXPECT_EQ(tokens.refreshToken(), "R2");
       }},
      {"postVerifyCredentials", "anything", "POST", "/v1/verifyCredentials", false,
       [] { EXPECT_TRUE(foundation::runSync(ApiAuthorizationHandler().postVerifyCredentials(passwordModel()))); }},
  };
  // The token is set once so the bearer flag can be checked. The system calls must carry "AT", and
  // the license and authorization calls must not.
  client->setAccessToken("AT");
  for (const Case& c : cases) {
    // Each call runs under both versions with one expected path, which shows that these handlers
    // ignore the version.
    for (const ApiVersion version : {ApiVersion::v0, ApiVersion::v1}) {
      SCOPED_TRACE(c.name + " " + std::string(toString(version)));
      useVersion(version);
      // Answers starting with a brace are sent as JSON and the others as plain text.
      // postVerifyCredentials gets the plain text "anything" and still yields true.
      server.enqueue(c.answer.front() == '{' ? FakeResponse::json(200, c.answer) : FakeResponse::text(200, c.answer));
      c.call();
      EXPECT_EQ(server.lastRequest().method, c.method);
      EXPECT_EQ(server.lastRequest().path(), c.path);
      const auto authorization = server.lastRequest().header("Authorization");
      // This is true only when the header exists and contains the token, so a missing header and a
      // header without the token both count as no bearer.
      EXPECT_EQ(authorization.has_value() && authorization->find("AT") != std::string::npos, c.bearer);
    }
  }
}

TEST_F(AlwaysV1HandlersTest, RequestBodies) {
  server.enqueue(FakeResponse::json(200, kTokens));
  foundation::runSync(ApiAuthorizationHandler().postTokenRefreshToken(refreshModel()));
  // The refresh request is parsed as JSON so that single fields can be checked whatever the key
  // order.
  const auto token = nlohmann::json::parse(server.lastRequest().body);
  EXPECT_EQ(token.at("grantType"), "refreshToken");
  EXPECT_EQ(token.at("refreshToken"), "R1");
  // Fields the model leaves unset are still sent, each as an empty string.
  for (const char* empty : {"clientId", "clientSecret", "license", "user", "pass"}) EXPECT_EQ(token.at(empty), "");

  server.enqueue(FakeResponse::text(204, ""));
  // A 204 with no body also counts as verified credentials.
  EXPECT_TRUE(foundation::runSync(ApiAuthorizationHandler().postVerifyCredentials(passwordModel())));
  // The credentials body holds exactly the three set fields, compared as whole JSON objects.
  EXPECT_EQ(nlohmann::json::parse(server.lastRequest().body),
            nlohmann::json({{"license", "L1"}, {"user", "anna"}, {"pass", "secret"}}));
}

TEST_F(AlwaysV1HandlersTest, EmptyAnswers) {
  server.enqueue(FakeResponse::text(204, ""));
  // Calls whose result needs a value fail with MissingValueError on an empty answer; here these
  // are the contract details and the token refresh.
  EXPECT_TRUE(failsWith<foundation::MissingValueError>(ApiSystemHandler().getContractDetails()));
  server.enqueue(FakeResponse::text(204, ""));
  EXPECT_TRUE(failsWith<foundation::MissingValueError>(
      ApiAuthorizationHandler().postTokenRefreshToken(refreshModel())));
  server.enqueue(FakeResponse::text(204, ""));
  // The state and server info calls fail with UnimplementedError on the same empty answer.
  EXPECT_TRUE(failsWith<foundation::UnimplementedError>(ApiSystemHandler().getPELMORstate()));
  server.enqueue(FakeResponse::text(204, ""));
  EXPECT_TRUE(failsWith<foundation::UnimplementedError>(ApiLicensesHandler().getServerInfo("L1")));
}

TEST_F(AlwaysV1HandlersTest, ErrorStatusBecomesIApiException) {
  // Each call is wrapped in a lambda returning Task<void>, so all five share one loop and one
  // apiFailureOf check whatever their result type.
  const std::vector<std::pair<std::string, std::function<QCoro::Task<void>()>>> calls{
      {"getContractDetails", []() -> QCoro::Task<void> { co_await ApiSystemHandler().getContractDetails(); }},
      {"getPELMORstate", []() -> QCoro::Task<void> { co_await ApiSystemHandler().getPELMORstate(); }},
      {"getServerInfo", []() -> QCoro::Task<void> { co_await ApiLicensesHandler().getServerInfo("L1"); }},
      {"postTokenRefreshToken",
       []() -> QCoro::Task<void> { co_await ApiAuthorizationHandler().postTokenRefreshToken(refreshModel()); }},
      {"postVerifyCredentials",
       []() -> QCoro::Task<void> { co_await ApiAuthorizationHandler().postVerifyCredentials(passwordModel()); }},
  };
  for (const auto& [name, call] : calls) {
    SCOPED_TRACE(name);
    server.enqueue(FakeResponse::text(401, "denied"));
    // For every call, a 401 comes back as an IApiException carrying the status and the body text.
    const auto failure = apiFailureOf(call());
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->apiException().code(), 401);
    EXPECT_EQ(failure->messageText(), "denied");
  }
}

}  // namespace
}  // namespace handler_tests
