// The request pipeline of both REST clients against the fake HTTP server and the fake host.

#include "pelmor_connection/api_client/sorvane_api_client_mixin.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QTemporaryDir>
#include <QTest>

#include "foundation/build_settings.h"
#include "foundation/run_sync.h"
#include "foundation/service_locator.h"
#include "foundation/transport_errors.h"
#include "pelmor_connection/api_client/api_info_helper.h"
#include "pelmor_connection/api_client/i_api_exception.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"
#include "pelmor_connection/connectivity/connectivity_service.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_authorization_handler.h"
#include "support/fake_clock.h"
#include "support/fake_connectivity_source.h"
#include "support/fake_host_server.h"
#include "support/fake_http_server.h"
#include "support/scoped_environment.h"

using namespace pelmor_connection;
using namespace std::chrono_literals;
using foundation::HttpResponse;
using test_support::FakeResponse;
using Headers = SorvaneApiClientMixin::HeaderMap;

namespace {

// Upper bound for waits that must end; waits that must not end use 300 ms, so a slow machine only
// lengthens passing runs.
constexpr int kWaitMs = 20'000;
// Used as the supported-apis value, as the serverInfo apiUrl and as the production base path in
// the API key test.
const std::string kProduction = foundation::buildSettings::apiV0BaseUrl;

// The refresh token in this answer is always R2, the status device_registered and there is one
// scope, which gives the three entries checked in refreshTold; expiresIn counts seconds.
std::string tokensJson(const std::string& accessToken, int expiresIn = 1800) {
  return R"({"accessToken":")" + accessToken + R"(","tokenType":"bearer","expiresIn":)" +
         std::to_string(expiresIn) +
         R"(,"refreshToken":"R2","status":"device_registered",)"
         R"("scopes":{"list":[{"value":"documents.read","authorized":true}]}})";
}

// A request started without waiting for it.
struct Outcome {
  // Set only when the task returned an answer.
  std::optional<HttpResponse> response;
  // Set only when the task threw, kept so apiFailure can rethrow and inspect it.
  std::exception_ptr failure;
  // Set last, after response or failure, so a waiter that sees true reads a finished outcome.
  bool done = false;
};

// Awaits the request and stores its result; the coroutine's own shared_ptr keeps Outcome alive
// however long the request runs.
QCoro::Task<> collect(QCoro::Task<HttpResponse> task, std::shared_ptr<Outcome> outcome) {
  try {
    outcome->response = co_await std::move(task);
  } catch (...) {
    outcome->failure = std::current_exception();
  }
  outcome->done = true;
}

// Each test gets a fresh client registered in the process-wide ServiceLocator, a
// ConnectivityService reading the fake connectivity source, a fake clock and a base path on the
// fake HTTP server; the client starts unverified with refresh token R1, so tests that must not
// refresh set an expiry themselves.
class RequestPipelineTest : public testing::Test {
 protected:
  void SetUp() override {
    // Keeps requests on the HTTP road; the desktop test turns the override on itself.
    ApiInfoHelper::setDesktopOverride(false);
    client = makeClient();
    locator.registerSingleton<SorvaneApiClient>(client);
    // A test goes offline by setting source->current, as the offline test does.
    locator.registerSingleton<ConnectivityService>(
        std::make_shared<ConnectivityService>(
            nullptr, ConnectivityServiceSettings{.source = source, .clock = clock, .announceCurrentState = false}));
    client->setBasePath(server.baseUrl());
    client->refreshToken = "R1";
  }
  // The locator outlives each test, so it is reset to drop this test's client and connectivity
  // service before the next SetUp registers new ones.
  void TearDown() override {
    locator.reset();
    ApiInfoHelper::setDesktopOverride(std::nullopt);
  }

  // The callbacks only record what they are told; the socket settings matter only on the desktop
  // road.
  std::shared_ptr<SorvaneApiClient> makeClient(SocketConnectionSettings socket = {}) {
    return std::make_shared<SorvaneApiClient>(
        SorvaneApiClientCallbacks{
            .onPelmorVersion =
                [this](const std::string& version) {
                  // Lets a test make the version callback throw, to show the answer still
                  // succeeds.
                  if (versionHandlerFails) throw foundation::FormatException("not a version", version);
                  pelmorVersions.push_back(version);
                },
            .onErrorLog = [this](const std::exception&, const std::optional<std::string>&,
                                 const std::string& text) { errorLog.push_back(text); },
            .onRefreshToken = [this](const std::string& token) { refreshTold.push_back("token " + token); },
            .onScopes =
                [this](const std::vector<ScopeModel>& scopes) {
                  refreshTold.push_back("scopes " + std::to_string(scopes.size()));
                },
            .onDeviceRegistered =
                [this](bool registered) { refreshTold.push_back(registered ? "registered" : "unregistered"); },
            .onInfoLog = [this](const std::string& line) { infoLog.push_back(line); },
            .getLicense = [this] { return license; },
        },
        SorvaneApiClientSettings{.clock = clock, .socket = std::move(socket)});
  }

  // Neither the verification wait nor a token refresh holds requests back.
  void verifiedWithValidToken() {
    // isVerified skips the wait for the company list, and an expiry one hour (3,600,000,000 µs)
    // past the fake clock's now means no request refreshes.
    client->isVerified = true;
    client->accessTokenExpiry = clock->now().toLocal().addMicroseconds(3'600'000'000LL);
  }

  // A v1 GET with no query, body or extra headers; the "oAuth2" name makes the client attach its
  // bearer token.
  static QCoro::Task<HttpResponse> get(std::shared_ptr<SorvaneApiClientV1> api, std::string path) {
    return api->invokeAPI(std::move(path), "GET", {}, {}, {}, {}, std::nullopt, {"oAuth2"});
  }
  // Starts the request without waiting; the Outcome fills in as the Qt event loop runs, for
  // example inside QTest::qWaitFor.
  std::shared_ptr<Outcome> start(QCoro::Task<HttpResponse> task) {
    auto outcome = std::make_shared<Outcome>();
    collect(std::move(task), outcome);
    return outcome;
  }
  // Waits up to kWaitMs while processing events; a timeout is recorded as a test failure, but the
  // unfinished outcome is still returned.
  std::shared_ptr<Outcome> finish(QCoro::Task<HttpResponse> task) {
    auto outcome = start(std::move(task));
    EXPECT_TRUE(QTest::qWaitFor([&] { return outcome->done; }, kWaitMs));
    return outcome;
  }
  // Rethrows the stored failure to catch it as IApiException; no failure or another type adds a
  // test failure and gives nullopt, so callers check the result first.
  static std::optional<IApiException> apiFailure(const Outcome& outcome) {
    if (!outcome.failure) {
      ADD_FAILURE() << "nothing raised";
      return std::nullopt;
    }
    try {
      std::rethrow_exception(outcome.failure);
    } catch (const IApiException& e) {
      return e;
    } catch (...) {
      ADD_FAILURE() << "not an IApiException";
    }
    return std::nullopt;
  }
  // Paths of the fake server's requests, in arrival order.
  std::vector<std::string> requestedPaths() const {
    std::vector<std::string> paths;
    for (const auto& request : server.requests()) paths.push_back(request.path());
    return paths;
  }

  // A reference to the process-wide instance, which is why TearDown must reset it.
  foundation::ServiceLocator& locator = foundation::ServiceLocator::instance();
  // The fake clock does not advance on its own, so expiries computed from it compare exactly.
  std::shared_ptr<test_support::FakeClock> clock = std::make_shared<test_support::FakeClock>();
  std::shared_ptr<test_support::FakeConnectivitySource> source =
      std::make_shared<test_support::FakeConnectivitySource>();
  test_support::FakeHttpServer server;
  std::shared_ptr<SorvaneApiClient> client;

  // Empty means no licence number, and then the first refresh reads no server info.
  std::string license;
  bool versionHandlerFails = false;
  std::vector<std::string> pelmorVersions;
  std::vector<std::string> errorLog;
  // What the refresh told the application, in order.
  std::vector<std::string> refreshTold;
  std::vector<std::string> infoLog;
};

// With connectivity none the pipeline fails at once with code 1, the no_internet body and a
// SocketException carrying OS error 6.
TEST_F(RequestPipelineTest, OfflineFailsAtOnceBeforeAnyHeaderIsAdded) {
  source->current = ConnectivityResult::none;
  SorvaneApiClientMixin::HeaderMap headers;
  auto outcome = finish(SorvaneApiClientMixin::myInvokeAPI(false, "/token", "POST", {}, {}, headers, {},
                                                           "application/json", {}, std::nullopt));
  const auto failure = apiFailure(*outcome);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->apiException().code(), 1);
  EXPECT_EQ(failure->messageText(), R"({"errorMessage":"","errorCode":"no_internet_error"})");
  const auto socket =
      std::dynamic_pointer_cast<const foundation::SocketException>(failure->apiException().innerException());
  ASSERT_TRUE(socket);
  EXPECT_EQ(socket->message(), "");
  ASSERT_TRUE(socket->osError());
  EXPECT_EQ(socket->osError()->code, 6);
  // The header map is passed by reference; its staying empty shows the offline check ran before
  // any header was added.
  EXPECT_TRUE(headers.empty());

  // A resource request neither waits for verification nor refreshes: nothing reaches the server.
  outcome = finish(get(client->refreshingApiClientV1, "/documents"));
  ASSERT_TRUE(apiFailure(*outcome));
  EXPECT_EQ(apiFailure(*outcome)->apiException().code(), 1);
  EXPECT_TRUE(server.requests().empty());
  EXPECT_EQ(infoLog, std::vector<std::string>{"http request v1 GET /documents starts"});
}

// The token answer's supported-apis header sets the API version: a list naming the production URL
// with /v1 selects v1, no header leaves v0.
TEST_F(RequestPipelineTest, SupportedApisOfTheTokenAnswerSetTheVersion) {
  struct Case {
    std::string name;
    std::vector<std::pair<std::string, std::string>> headers;
    ApiVersion expected;
  };
  const Case cases[] = {
      {"with /v1", {{"supported-apis", kProduction + ", " + kProduction + "/v1"}}, ApiVersion::v1},
      {"without the header", {}, ApiVersion::v0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset each round so the second case does not start from the first case's v1.
    client->setApiVersion(ApiVersion::v0);
    FakeResponse answer = FakeResponse::json(200, tokensJson("A2"));
    answer.headers = c.headers;
    server.enqueue(answer);
    foundation::runSync(ApiAuthorizationHandler().postTokenRefreshToken(
        PostTokenRefreshTokenModel({.refreshToken = "R1"})));
    EXPECT_EQ(client->apiVersion(), c.expected);
    // The token request goes to /v1/token even while the client is on v0.
    EXPECT_EQ(server.lastRequest().path(), "/v1/token");
  }
  // "/token" is never held back and reports no product version.
  EXPECT_TRUE(pelmorVersions.empty());
  EXPECT_TRUE(refreshTold.empty());
}

// Verified but without a valid token, two requests started together must share one refresh: three
// requests in all, one to /v1/token and two resources.
TEST_F(RequestPipelineTest, ConcurrentRequestsWithAnExpiredTokenRefreshOnce) {
  client->isVerified = true;
  server.setHandler([](const test_support::RecordedRequest& request) {
    if (request.path() == "/v1/token") return FakeResponse::json(200, tokensJson("A2"));
    return FakeResponse::json(200, "[]");
  });
  auto first = start(get(client->refreshingApiClientV1, "/documents"));
  auto second = start(get(client->refreshingApiClientV1, "/projects"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return first->done && second->done; }, kWaitMs));
  ASSERT_TRUE(first->response && second->response);

  int refreshes = 0;
  for (const auto& request : server.requests()) {
    if (request.path() == "/v1/token") {
      ++refreshes;
      // The refresh sends R1 in its body and no Authorization header; the resources then carry the
      // new token A2.
      EXPECT_NE(request.body.find(R"("refreshToken":"R1")"), std::string::npos);
      EXPECT_FALSE(request.header("Authorization"));
    } else {
      EXPECT_EQ(request.header("Authorization"), "Bearer A2") << request.path();
    }
  }
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(server.requests().size(), 3u);
  // The expiry keeps a margin of 10 seconds.
  EXPECT_EQ(client->accessTokenExpiry, clock->now().toLocal().addMicroseconds(1790'000'000LL));
  // R2 from the answer replaces R1, and the callbacks run in the order token, scopes,
  // registration.
  EXPECT_EQ(client->refreshToken, "R2");
  EXPECT_EQ(refreshTold, (std::vector<std::string>{"token R2", "scopes 1", "registered"}));
  // Without a licence number no server info is read.
  EXPECT_FALSE(client->isServerInfoLoaded);
  // No token reaches a log line.
  for (const auto& lines : {infoLog, errorLog}) {
    // Each token is searched as a substring of every info and error line.
    for (const std::string& line : lines) {
      for (const char* secret : {"R1", "R2", "A2"}) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
  }
}

// With licence L1 the first refresh is preceded by a server-info request; its supportedApis entry
// with /v1 moves the client from v0 to v1 and its pelmorVersion goes to the callback.
TEST_F(RequestPipelineTest, ServerInfoIsReadBeforeTheFirstRefreshWhenTheLicenceIsKnown) {
  license = "L1";
  client->isVerified = true;
  client->setApiVersion(ApiVersion::v0);
  server.setHandler([](const test_support::RecordedRequest& request) {
    // expiresIn 1 s minus the 10 s margin puts the expiry 9 s before now, so the next request
    // refreshes again.
    if (request.path() == "/v1/token") return FakeResponse::json(200, tokensJson("A2", 1));
    if (request.path() == "/v1/licenses/L1/serverInfo") {
      return FakeResponse::json(200, R"({"pelmorVersion":"2024.10","supportedApis":[{"apiUrl":")" + kProduction +
                                      R"(/v1"}]})");
    }
    return FakeResponse::json(200, "[]");
  });
  ASSERT_TRUE(finish(get(client->refreshingApiClientV1, "/documents"))->response);
  EXPECT_EQ(requestedPaths(), (std::vector<std::string>{"/v1/licenses/L1/serverInfo", "/v1/token", "/v1/documents"}));
  EXPECT_TRUE(client->isServerInfoLoaded);
  EXPECT_EQ(client->apiVersion(), ApiVersion::v1);
  EXPECT_EQ(pelmorVersions, std::vector<std::string>{"2024.10"});

  // expiresIn 1 has already run out: the next request refreshes again, without the server info.
  server.clearRequests();
  ASSERT_TRUE(finish(get(client->refreshingApiClientV1, "/documents"))->response);
  EXPECT_EQ(requestedPaths(), (std::vector<std::string>{"/v1/token", "/v1/documents"}));
}

// Unverified with a valid token: /documents is held back, not done after 300 ms and nothing sent,
// while /companies goes out at once.
TEST_F(RequestPipelineTest, ResourceRequestsWaitForTheCompanyList) {
  client->accessTokenExpiry = clock->now().toLocal().addMicroseconds(3'600'000'000LL);
  auto documents = start(get(client->refreshingApiClientV1, "/documents"));
  EXPECT_FALSE(QTest::qWaitFor([&] { return documents->done; }, 300));
  EXPECT_TRUE(server.requests().empty());

  server.enqueue(FakeResponse::json(500, R"({"errorMessage":"boom"})"));
  const auto companies = finish(get(client->refreshingApiClientV1, "/companies"));
  ASSERT_TRUE(companies->response);
  // A 500 reaches the caller as a response, not as a thrown failure.
  EXPECT_EQ(companies->response->statusCode, 500);
  // Any answer to the company list verifies.
  EXPECT_TRUE(client->isVerified);
  ASSERT_TRUE(QTest::qWaitFor([&] { return documents->done; }, kWaitMs));
  // The held request is sent only after the company list was answered.
  EXPECT_EQ(requestedPaths(), (std::vector<std::string>{"/v1/companies", "/v1/documents"}));
  // The held request logs its start line before it waits, so that line comes first.
  EXPECT_EQ(infoLog, (std::vector<std::string>{
                         "http request v1 GET /documents starts",
                         "http request v1 GET /companies starts",
                         "http request v1 GET /companies failed with status code: 500",
                         "http request v1 GET /documents succeeded",
                     }));
}

// A request waiting for the company list ends when the client state goes (the program ends): it sends
// nothing, keeps nothing of the state alive and fails with the failure that is ignored.
TEST_F(RequestPipelineTest, AWaitForTheCompanyListEndsWithTheClientState) {
  client->accessTokenExpiry = clock->now().toLocal().addMicroseconds(3'600'000'000LL);
  auto documents = start(get(client->refreshingApiClientV1, "/documents"));
  EXPECT_FALSE(QTest::qWaitFor([&] { return documents->done; }, 300));
  // Observes the client without keeping it alive, to check afterwards that nothing else does.
  const std::weak_ptr<SorvaneApiClient> state = client;
  // Both the locator entry and the fixture's pointer must go before the state can expire.
  locator.unregister<SorvaneApiClient>();
  client.reset();
  EXPECT_TRUE(state.expired()) << "the waiting request holds the client state";
  ASSERT_TRUE(QTest::qWaitFor([&] { return documents->done; }, kWaitMs));
  const auto failure = apiFailure(*documents);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->apiException().code(), IApiException::ignoreCode);
  // The ended request never reaches the server.
  EXPECT_TRUE(server.requests().empty());
}

// The handler drops the connection mid-headers until an attempt's Retry-Count reaches succeedFrom;
// the first attempt has no header and counts as 0.
TEST_F(RequestPipelineTest, ClosedConnectionsAreRetriedFourTimes) {
  verifiedWithValidToken();
  // Only the pipeline sends again, each time with its "Retry-Count".
  int succeedFrom = 4;
  server.setHandler([&](const test_support::RecordedRequest& request) {
    const int count = std::stoi(request.header("Retry-Count").value_or("0"));
    if (count >= succeedFrom) return FakeResponse::json(200, "[]");
    return FakeResponse::withBehaviour(FakeResponse::Behaviour::dropMidHeaders);
  });
  std::vector<std::string> retryLines;
  for (int count = 1; count <= 4; ++count) {
    retryLines.push_back("Connection closed before full header was received retry count: " + std::to_string(count) +
                         " path: /documents");
  }

  auto outcome = finish(get(client->refreshingApiClientV1, "/documents"));
  ASSERT_TRUE(outcome->response);
  EXPECT_EQ(outcome->response->statusCode, 200);
  EXPECT_EQ(server.lastRequest().header("Retry-Count"), "4");
  // A retry replaces the header rather than adding a second one.
  EXPECT_EQ(server.lastRequest().headerCount("Retry-Count"), 1);
  EXPECT_EQ(server.requests().size(), 5u);
  EXPECT_EQ(errorLog, retryLines);
  EXPECT_EQ(infoLog, (std::vector<std::string>{"http request v1 GET /documents starts",
                                               "http request v1 GET /documents succeeded"}));

  errorLog.clear();
  infoLog.clear();
  // 99 is never reached, so all five attempts drop; the request then fails with code 0, the drop
  // text as errorMessage, no inner exception and two more error lines.
  succeedFrom = 99;
  outcome = finish(get(client->refreshingApiClientV1, "/documents"));
  const auto failure = apiFailure(*outcome);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->apiException().code(), 0);
  EXPECT_EQ(failure->messageText(),
            R"({"errorMessage":"Connection closed before full header was received","errorCode":null})");
  EXPECT_FALSE(failure->apiException().innerException());
  retryLines.push_back("Connection closed 5 times in row. This is bad.");
  retryLines.push_back("Unknown error.");
  EXPECT_EQ(errorLog, retryLines);
  // A request without an answer logs only its start line.
  EXPECT_EQ(infoLog, std::vector<std::string>{"http request v1 GET /documents starts"});
}

// One queued drop before headers, then the handler answers: each method, and the token request,
// reaches the server twice with the same method, path and body, the first without Retry-Count and
// the second with 1.
TEST_F(RequestPipelineTest, ADroppedAttemptReachesTheServerAgainOnlyThroughTheRetryCount) {
  verifiedWithValidToken();
  server.setHandler([](const test_support::RecordedRequest& request) {
    if (request.path() == "/v1/token") return FakeResponse::json(200, tokensJson("A2"));
    return FakeResponse::json(200, "{}");
  });
  auto expectTwoArrivals = [&](const std::string& method, const std::string& path) {
    ASSERT_EQ(server.requests().size(), 2u) << method << " " << path;
    for (const auto& request : server.requests()) {
      EXPECT_EQ(request.method, method);
      EXPECT_EQ(request.path(), path);
      EXPECT_EQ(request.body, server.requests()[0].body);
    }
    EXPECT_FALSE(server.requests()[0].header("Retry-Count"));
    EXPECT_EQ(server.requests()[1].header("Retry-Count"), "1");
  };
  struct Case {
    std::string method;
    std::string path;
  };
  const Case cases[] = {{"GET", "/documents"},
                        {"POST", "/companies/C/documents/D/handleEmployeeAction"},
                        {"PATCH", "/companies/C/documents/D/workOrderForm"}};
  const foundation::Json body = foundation::Json::parse(R"({"employeeAction":"reject"})");
  for (const Case& c : cases) {
    server.clearRequests();
    server.enqueue(FakeResponse::withBehaviour(FakeResponse::Behaviour::dropBeforeHeaders));
    const auto outcome = finish(client->refreshingApiClientV1->invokeAPI(
        c.path, c.method, {}, c.method == "GET" ? foundation::rest::RequestBody{} : foundation::rest::RequestBody::fromJson(body),
        {}, {}, "application/json", {"oAuth2"}));
    ASSERT_TRUE(outcome->response) << c.path;
    expectTwoArrivals(c.method, "/v1" + c.path);
  }

  server.clearRequests();
  server.enqueue(FakeResponse::withBehaviour(FakeResponse::Behaviour::dropBeforeHeaders));
  foundation::runSync(
      ApiAuthorizationHandler().postTokenRefreshToken(PostTokenRefreshTokenModel({.refreshToken = "R1"})));
  expectTwoArrivals("POST", "/v1/token");
}

// Unlike a drop, a reset is not retried: one arrival, no Retry-Count, and the caller gets code 2
// with an empty message.
TEST_F(RequestPipelineTest, AResetConnectionIsIgnoredAndNeverSentAgain) {
  verifiedWithValidToken();
  server.enqueue(FakeResponse::withBehaviour(FakeResponse::Behaviour::reset));
  const auto outcome = finish(client->refreshingApiClientV1->invokeAPI(
      "/companies/C/documents/D/handleEmployeeAction", "POST", {},
      foundation::rest::RequestBody::fromJson(foundation::Json::parse(R"({"employeeAction":"reject"})")), {}, {},
      "application/json", {"oAuth2"}));
  const auto failure = apiFailure(*outcome);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->apiException().code(), 2);
  EXPECT_EQ(failure->messageText(), "");
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_FALSE(server.lastRequest().header("Retry-Count"));
}

TEST_F(RequestPipelineTest, RefusedConnectionIsIgnoredSilently) {
  verifiedWithValidToken();
  // The connection to this port is refused, which also ends as code 2 with an empty message.
  client->setBasePath("http://127.0.0.1:" + std::to_string(test_support::unusedPort()));
  const auto outcome = finish(get(client->refreshingApiClientV1, "/documents"));
  const auto failure = apiFailure(*outcome);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->apiException().code(), 2);
  EXPECT_EQ(failure->messageText(), "");
}

// A 401 on /v1/token reaches the caller with its code and the server's body unchanged; the
// resource request is never sent and nothing is logged or reported.
TEST_F(RequestPipelineTest, UnauthorisedRefreshReachesTheCallerUnchanged) {
  client->isVerified = true;
  const std::string body = R"({"errorMessage":"expired","errorCode":"invalid_grant"})";
  server.setHandler([&](const test_support::RecordedRequest& request) {
    if (request.path() == "/v1/token") return FakeResponse::json(401, body);
    return FakeResponse::json(200, "[]");
  });
  const auto outcome = finish(get(client->refreshingApiClientV1, "/documents"));
  const auto failure = apiFailure(*outcome);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->apiException().code(), 401);
  EXPECT_EQ(failure->messageText(), body);
  EXPECT_EQ(requestedPaths(), std::vector<std::string>{"/v1/token"});
  EXPECT_TRUE(errorLog.empty());
  EXPECT_TRUE(refreshTold.empty());
}

TEST_F(RequestPipelineTest, PelmorVersionHeaderIsReportedAndItsHandlerCannotFailTheAnswer) {
  verifiedWithValidToken();
  FakeResponse answer = FakeResponse::json(200, "[]");
  answer.headers = {{"pelmor-version", "2024.12"}};
  server.setHandler([&](const auto&) { return answer; });
  ASSERT_TRUE(finish(get(client->refreshingApiClientV1, "/documents"))->response);
  EXPECT_EQ(pelmorVersions, std::vector<std::string>{"2024.12"});
  EXPECT_TRUE(errorLog.empty());

  // Now the callback throws: the answer still arrives with 200, and the throw shows only as
  // "Unknown error." in the error log.
  versionHandlerFails = true;
  const auto outcome = finish(get(client->refreshingApiClientV1, "/documents"));
  ASSERT_TRUE(outcome->response);
  EXPECT_EQ(outcome->response->statusCode, 200);
  EXPECT_EQ(errorLog, std::vector<std::string>{"Unknown error."});
}

// Both clients put query parameters into the target as QueryParam::toString spells them; only v1
// adds the /v1 prefix.
TEST_F(RequestPipelineTest, QueryParametersAndHeadersReachTheHttpTransportOfBothVersions) {
  verifiedWithValidToken();
  // Set directly so both requests carry "Bearer AT".
  client->setAccessToken("AT");
  foundation::runSync(client->refreshingApiClientV0->invokeAPI(
      "/firms", "GET", {wd_api_v0::QueryParam("a b", "1&2")}, {}, {{"X-Extra", "x"}}, {}, std::nullopt, {}));
  EXPECT_EQ(server.lastRequest().target, "/firms?" + wd_api_v0::QueryParam("a b", "1&2").toString());
  EXPECT_EQ(server.lastRequest().header("X-Extra"), "x");
  // v0 always authenticates with "oAuth2".
  EXPECT_EQ(server.lastRequest().header("Authorization"), "Bearer AT");
  foundation::runSync(client->refreshingApiClientV1->invokeAPI(
      "/companies", "GET", {wd_api_v1::QueryParam("fields", "a,b")}, {}, {}, {}, std::nullopt, {"oAuth2"}));
  EXPECT_EQ(server.lastRequest().target, "/v1/companies?" + wd_api_v1::QueryParam("fields", "a,b").toString());
  EXPECT_EQ(server.lastRequest().header("Authorization"), "Bearer AT");
}

// With the override on, the client talks to the host through the socket that the ini in a
// temporary directory configures, not to the fake HTTP server.
TEST_F(RequestPipelineTest, DesktopRoadUsesTheHostSocketWithTheStateVersionAndNoRefresh) {
  // The fixture's registrations go first, since a client with socket settings replaces them.
  locator.reset();
  ApiInfoHelper::setDesktopOverride(true);
  QTemporaryDir directory;
  ASSERT_TRUE(directory.isValid());
  test_support::FakeHostServer host;
  // The ini lands in the directory the client's socket settings name.
  host.writeHalvornIni(directory.path().toStdString());
  // Real time for the socket: a fake clock would run its answer time-out at once.
  client = makeClient({.iniDirectory = directory.path().toStdString(), .clock = foundation::systemClock()});
  locator.registerSingleton<SorvaneApiClient>(client);
  locator.registerSingleton<ConnectivityService>(
      std::make_shared<ConnectivityService>(
            nullptr, ConnectivityServiceSettings{.source = source, .clock = clock, .announceCurrentState = false}));
  host.route("GET", "/v1/companies", test_support::HostAnswer::json(200, R"([{"name":"A"}])"));

  // The v0 client's request carries the client state's version; the expired token is not refreshed.
  const auto outcome = finish(client->refreshingApiClientV0->invokeAPI("/companies", "GET", {wd_api_v0::QueryParam("q", "1")},
                                                                       {}, {}, {}, std::nullopt, {}));
  ASSERT_TRUE(outcome->response);
  EXPECT_EQ(outcome->response->statusCode, 200);
  // One request reaches the host under the v1 path, and the company-list answer verifies the
  // client as on the HTTP road.
  ASSERT_EQ(host.requests().size(), 1u);
  EXPECT_EQ(host.requests()[0].path(), "/v1/companies");
  EXPECT_TRUE(client->isVerified);
  // Nothing goes to the fake HTTP server, token refresh included.
  EXPECT_TRUE(server.requests().empty());
  // The connection goes before the host does.
  locator.reset();
  client.reset();
}

// How transport failures of the HTTP road (ApiException 400 with a typed inner failure) and other failures
// are mapped, with the error-log lines each gives.
TEST_F(RequestPipelineTest, FailureMapping) {
  verifiedWithValidToken();
  using foundation::OSError;
  auto api400 = [](std::shared_ptr<const std::exception> inner) {
    return std::make_exception_ptr(wd_api_v1::ApiException(400, "Exception occurred: GET /documents", inner, ""));
  };
  const std::string unknownBody = R"({"errorMessage":"","errorCode":"unknown_error"})";
  const std::string noInternetBody = R"({"errorMessage":"","errorCode":"no_internet_error"})";
  struct Case {
    std::string name;
    std::exception_ptr failure;
    int code;
    std::string message;
    std::vector<std::string> errorLog;
  };
  // By the rows: a failed host lookup gives code 1 with the no_internet body, a socket failure
  // with OS error 104 and no message gives code 2, other socket and HTTP-client failures give code
  // 0 with their message, TLS and a missing inner give the unknown body without a log line, and an
  // IApiException keeps its code and message.
  const Case cases[] = {
      {"host not found",
       api400(std::make_shared<foundation::SocketException>("Failed host lookup: 'x'", OSError{7, "No address"})), 1,
       noInternetBody, {"Unknown error."}},
      {"reset without message", api400(std::make_shared<foundation::SocketException>("", OSError{104, ""})), 2, "",
       {}},
      {"other OS error, its message",
       api400(std::make_shared<foundation::SocketException>("", OSError{99, "Cannot assign address"})), 0,
       R"({"errorMessage":"Cannot assign address","errorCode":null})", {"Unknown error."}},
      {"socket failure without OS error", api400(std::make_shared<foundation::SocketException>("Network down")), 0,
       R"({"errorMessage":"Network down","errorCode":null})", {"Unknown error."}},
      {"HTTP client failure",
       api400(std::make_shared<foundation::HttpClientException>("Connection closed while receiving data")), 0,
       R"({"errorMessage":"Connection closed while receiving data","errorCode":null})", {"Unknown error."}},
      {"TLS failure", api400(std::make_shared<foundation::TlsException>("handshake")), 0, unknownBody, {}},
      {"no inner failure", api400(nullptr), 0, unknownBody, {}},
      {"v0 failure",
       std::make_exception_ptr(wd_api_v0::ApiException(
           400, "x", std::make_shared<foundation::HttpClientException>("Bad header"), std::nullopt)),
       0, R"({"errorMessage":"Bad header","errorCode":null})", {"Unknown error."}},
      {"IApiException of another code",
       std::make_exception_ptr(IApiException(wd_api_v1::ApiException(503, "busy"))), 503, "busy", {}},
      {"anything else", std::make_exception_ptr(std::runtime_error("boom")), 0, unknownBody, {"Unknown error."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    errorLog.clear();
    Headers headers;
    // The unreachable co_return makes the lambda a coroutine, so the failure surfaces when the
    // pipeline awaits the task.
    SorvaneApiClientMixin::HttpInvoke failing = [failure = c.failure](auto&&...) -> QCoro::Task<HttpResponse> {
      std::rethrow_exception(failure);
      co_return HttpResponse{};
    };
    const auto outcome = finish(SorvaneApiClientMixin::myInvokeAPI(true, "/documents", "GET", {}, {}, headers, {},
                                                                   std::nullopt, {}, failing));
    const auto failure = apiFailure(*outcome);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->apiException().code(), c.code);
    EXPECT_EQ(failure->messageText(), c.message);
    EXPECT_EQ(errorLog, c.errorLog);
    // A failing transport leaves the caller's header map empty.
    EXPECT_TRUE(headers.empty());
  }
  // A client without an HTTP transport off the desktop cannot send.
  Headers headers;
  const auto outcome = finish(SorvaneApiClientMixin::myInvokeAPI(true, "/documents", "GET", {}, {}, headers, {},
                                                                 std::nullopt, {}, std::nullopt));
  ASSERT_TRUE(apiFailure(*outcome));
  EXPECT_EQ(apiFailure(*outcome)->messageText(), unknownBody);
}

// The test-runner variable hides the key; with it unset, a base path of neither endpoint makes
// getApiKey throw, and the token request fails with code 0 before anything is sent.
TEST_F(RequestPipelineTest, ApiKeyFollowsTheEndpointOutsideTheTestRunner) {
  EXPECT_EQ(ApiKey::getApiKey(), std::nullopt);
  test_support::ScopedEnvironmentVariable runner(std::string(ApiInfoHelper::testRunnerVariable), std::nullopt);
  // An address of neither endpoint has no key: the authorisation request fails as unknown.
  EXPECT_THROW(ApiKey::getApiKey(), foundation::UnimplementedError);
  Headers headers;
  const auto outcome = finish(SorvaneApiClientMixin::myInvokeAPI(false, "/token", "POST", {}, {}, headers, {},
                                                                 "application/json", {}, std::nullopt));
  ASSERT_TRUE(apiFailure(*outcome));
  EXPECT_EQ(apiFailure(*outcome)->apiException().code(), 0);
  EXPECT_TRUE(server.requests().empty());

  // An empty configured key counts as none, matching a nullopt from getApiKey.
  const auto keyOf = [](const char* configured) -> std::optional<std::string> {
    if (std::string(configured).empty()) return std::nullopt;
    return configured;
  };
  // The production and beta base paths each select their own configured key.
  client->setBasePath(kProduction);
  EXPECT_EQ(ApiKey::getApiKey(), keyOf(foundation::buildSettings::apiKeyProduction));
  client->setBasePath(foundation::buildSettings::apiBetaBaseUrl);
  EXPECT_EQ(ApiKey::getApiKey(), keyOf(foundation::buildSettings::apiKeyBeta));
}

}  // namespace
