// The shared client state: API version, base addresses, tokens and the socket token load.

#include "pelmor_connection/api_client/sorvane_api_client.h"

#include <gtest/gtest.h>

#include <map>

#include <QTemporaryDir>
#include <QTest>

#include "foundation/build_settings.h"
#include "foundation/errors.h"
#include "foundation/run_sync.h"
#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/api_info_helper.h"
#include "support/fake_clock.h"
#include "support/fake_host_server.h"
#include "wd_api_v0/auth/oauth.h"
#include "wd_api_v1/auth/oauth.h"
#include "wd_api_v1/model/tokens_model.h"

using namespace pelmor_connection;
using namespace std::chrono_literals;

namespace {

// The expectations are built from the build settings, so they follow whatever endpoints the build
// targets; kSuffix is the domain ending at which setBasePath cuts an address back, as the cases
// below show.
const std::string kProduction = foundation::buildSettings::apiV0BaseUrl;
const std::string kBeta = foundation::buildSettings::apiBetaBaseUrl;
const std::string kSuffix = foundation::buildSettings::apiDomainSuffix;

// Takes the desktop road while it lives.
struct DesktopRoad {
  // Resetting to nullopt in the destructor hands the desktop decision back to the environment even
  // when an ASSERT ends the test early, so later tests are not left on the desktop road.
  DesktopRoad() { ApiInfoHelper::setDesktopOverride(true); }
  ~DesktopRoad() { ApiInfoHelper::setDesktopOverride(std::nullopt); }
};

class SorvaneApiClientTest : public testing::Test {
 protected:
  // Every client shares the fixture's fake clock, so token expiry can be compared with clock time,
  // and it appends each announced version to versionsTold.
  std::unique_ptr<SorvaneApiClient> makeClient() {
    return std::make_unique<SorvaneApiClient>(
        SorvaneApiClientCallbacks{.onApiVersionChanged = [this](ApiVersion v) { versionsTold.push_back(v); }},
        SorvaneApiClientSettings{.clock = clock});
  }

  // The base addresses of the refreshing v0, refreshing v1, plain v0 and plain v1 client.
  static std::vector<std::string> basePaths(const SorvaneApiClient& client) {
    // The order matters: index 1 is the refreshing v1 client, which one test compares with the
    // build's v1 address.
    return {client.refreshingApiClientV0->basePath, client.refreshingApiClientV1->basePath,
            client.plainApiClientV0->basePath, client.plainApiClientV1->basePath};
  }
  // This reads the OAuth entry under authName from the four clients, in the same order as
  // basePaths, so each result lines up index by index.
  static std::vector<std::string> accessTokens(const SorvaneApiClient& client) {
    const std::string name(SorvaneApiClient::authName);
    return {client.refreshingApiClientV0->getAuthentication<wd_api_v0::OAuth>(name)->accessToken,
            client.refreshingApiClientV1->getAuthentication<wd_api_v1::OAuth>(name)->accessToken,
            client.plainApiClientV0->getAuthentication<wd_api_v0::OAuth>(name)->accessToken,
            client.plainApiClientV1->getAuthentication<wd_api_v1::OAuth>(name)->accessToken};
  }

  std::shared_ptr<test_support::FakeClock> clock = std::make_shared<test_support::FakeClock>();
  std::vector<ApiVersion> versionsTold;
};

TEST_F(SorvaneApiClientTest, StartsOnV1AtTheProductionAddressWithAnExpiredToken) {
  const auto client = makeClient();
  EXPECT_EQ(client->apiVersion(), ApiVersion::v1);
  // Construction announces v1 exactly once.
  EXPECT_EQ(versionsTold, std::vector<ApiVersion>{ApiVersion::v1});
  EXPECT_EQ(basePaths(*client),
            (std::vector<std::string>{kProduction, kProduction + "/v1", kProduction, kProduction + "/v1"}));
  // The refreshing v1 address must equal the build's own v1 address, so apiV1BaseUrl has to be
  // apiV0BaseUrl with "/v1" appended.
  EXPECT_EQ(basePaths(*client)[1], foundation::buildSettings::apiV1BaseUrl);
  // Only the two refreshing clients ask for a token refresh; the plain ones send requests without
  // one.
  EXPECT_TRUE(client->refreshingApiClientV0->shouldRefreshTokens());
  EXPECT_TRUE(client->refreshingApiClientV1->shouldRefreshTokens());
  EXPECT_FALSE(client->plainApiClientV0->shouldRefreshTokens());
  EXPECT_FALSE(client->plainApiClientV1->shouldRefreshTokens());
  EXPECT_EQ(accessTokens(*client), std::vector<std::string>(4, ""));
  EXPECT_EQ(client->refreshToken, "");
  EXPECT_FALSE(client->isVerified);
  EXPECT_FALSE(client->isServerInfoLoaded);
  EXPECT_FALSE(client->refreshTokenLock.isLocked());
  // One second before construction, so the first refreshing request refreshes.
  EXPECT_EQ(client->accessTokenExpiry.microsecondsSinceEpoch(),
            clock->now().microsecondsSinceEpoch() - 1'000'000);
  // The expiry is kept in local time, not UTC.
  EXPECT_FALSE(client->accessTokenExpiry.isUtc());
  EXPECT_FALSE(client->socketConnection->isConnected());  // off the desktop the socket stays closed
  // Callbacks not given do nothing.
  EXPECT_NO_THROW(client->onInfoLog("x"));
  // With no license callback given, the license reads as empty.
  EXPECT_EQ(client->getLicense(), "");
}

TEST_F(SorvaneApiClientTest, UpdateApiVersionSwitchesOnlyOnAChange) {
  struct Case {
    ApiVersion current;
    std::optional<std::vector<std::string>> urls;
    ApiVersion expected;
  };
  // v1 is chosen when any listed address has a "/v1" segment, even on another host; an absent
  // list, an empty list or one without "/v1" gives v0.
  const std::vector<Case> cases{
      {ApiVersion::v1, std::nullopt, ApiVersion::v0},
      {ApiVersion::v1, std::vector<std::string>{}, ApiVersion::v0},
      {ApiVersion::v1, std::vector<std::string>{kProduction}, ApiVersion::v0},
      {ApiVersion::v1, std::vector<std::string>{kProduction + "/v1"}, ApiVersion::v1},
      {ApiVersion::v0, std::vector<std::string>{kProduction + "/v1"}, ApiVersion::v1},
      {ApiVersion::v0, std::vector<std::string>{kProduction, "https://elsewhere/api/v1/x"}, ApiVersion::v1},
      {ApiVersion::v0, std::nullopt, ApiVersion::v0},
  };
  for (const Case& c : cases) {
    const auto client = makeClient();
    // setApiVersion itself announces, so the list is cleared to count only what updateApiVersion
    // announces.
    client->setApiVersion(c.current);
    versionsTold.clear();
    client->updateApiVersion(c.urls);
    EXPECT_EQ(client->apiVersion(), c.expected) << toString(c.current);
    // Told once, with the new version, only when it changed.
    const std::vector<ApiVersion> expectedTold =
        c.expected == c.current ? std::vector<ApiVersion>{} : std::vector<ApiVersion>{c.expected};
    EXPECT_EQ(versionsTold, expectedTold) << toString(c.current);
  }
}

// Unlike updateApiVersion, setApiVersion announces every call, and the chosen version never
// changes the four addresses.
TEST_F(SorvaneApiClientTest, SettingTheVersionAlwaysTellsAndKeepsTheAddresses) {
  const auto client = makeClient();
  client->setBasePath(kBeta + "/v1");
  versionsTold.clear();
  client->setApiVersion(ApiVersion::v1);  // the same version: told anyway
  client->setApiVersion(ApiVersion::v0);
  EXPECT_EQ(versionsTold, (std::vector<ApiVersion>{ApiVersion::v1, ApiVersion::v0}));
  // The version does not enter the addresses.
  EXPECT_EQ(basePaths(*client), (std::vector<std::string>{kBeta, kBeta + "/v1", kBeta, kBeta + "/v1"}));
}

TEST_F(SorvaneApiClientTest, BasePathIsCutBackToTheDomain) {
  struct Case {
    std::string url;
    std::string v0;
  };
  // Everything after the last domain ending is cut, port and path included, so kProduction +
  // ":8443/v1/companies" becomes kProduction; in the tenant case the cut falls after the second
  // kSuffix, which leaves "/x" in place.
  const std::vector<Case> cases{
      {kProduction + "/v1/", kProduction},
      {kProduction, kProduction},
      {kProduction + "/v1", kProduction},
      {kProduction + ":8443/v1/companies", kProduction},
      {kBeta + "/v1", kBeta},
      {"https://tenant" + kSuffix + "/x" + kSuffix + "/v1", "https://tenant" + kSuffix + "/x" + kSuffix},
      // Without the domain the address stays as it is.
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
      {"", ""},
  };
  // A single client serves every case, so each setBasePath must replace all four addresses and
  // carry nothing over from the case before.
  const auto client = makeClient();
  for (const Case& c : cases) {
    client->setBasePath(c.url);
    EXPECT_EQ(basePaths(*client), (std::vector<std::string>{c.v0, c.v0 + "/v1", c.v0, c.v0 + "/v1"}))
        << c.url;
  }
}

TEST_F(SorvaneApiClientTest, AccessTokenReachesOnlyTheRefreshingClients) {
  const auto client = makeClient();
  client->setAccessToken("acc-1");
  // The plain clients keep an empty token, so their requests carry no access token.
  EXPECT_EQ(accessTokens(*client), (std::vector<std::string>{"acc-1", "acc-1", "", ""}));

  // Another kind of entry under the name is left alone.
  struct Other : wd_api_v1::Authentication {
    void applyToParams(std::vector<wd_api_v1::QueryParam>&,
                       std::map<std::string, std::string>&) const override {}
  };
  // The v1 entry under "oAuth2" is swapped for a non-OAuth authentication; setAccessToken must
  // skip it without throwing and still set the token on the v0 client.
  client->refreshingApiClientV1->authentications["oAuth2"] = std::make_shared<Other>();
  EXPECT_NO_THROW(client->setAccessToken("acc-2"));
  EXPECT_EQ(client->refreshingApiClientV0->getAuthentication<wd_api_v0::OAuth>("oAuth2")->accessToken,
            "acc-2");
}

TEST_F(SorvaneApiClientTest, ResetAuthorizationExpiresTheToken) {
  const auto client = makeClient();
  client->setAccessToken("acc");
  client->refreshToken = "ref";
  // 1'800'000'000 microseconds is 30 minutes ahead, so before the reset the token still looks
  // valid.
  client->accessTokenExpiry = clock->now().addMicroseconds(1800'000'000);
  clock->advance(10min);

  // The clock has moved 10 minutes, so a reset that recomputes the expiry gives construction time
  // + 600 s - 1 s rather than the construction value.
  client->resetAuthorization();
  EXPECT_EQ(accessTokens(*client), std::vector<std::string>(4, ""));
  EXPECT_EQ(client->refreshToken, "");
  EXPECT_EQ(client->accessTokenExpiry.microsecondsSinceEpoch(),
            clock->now().microsecondsSinceEpoch() - 1'000'000);
  EXPECT_TRUE(client->accessTokenExpiry.isBefore(clock->now()));  // the next refreshing request refreshes
}

TEST_F(SorvaneApiClientTest, SocketTokenLoadKeepsWhatIsNotGiven) {
  const auto client = makeClient();
  // Omitted arguments keep their earlier values: "bert" replaces only the user part, and "L-7" and
  // "secret" stay.
  client->updateSocketTokenLoad("anna", "L-7", "secret");
  client->updateSocketTokenLoad("bert");
  EXPECT_EQ(client->socketConnection->tokenLoad(), (TokenLoad{"L-7", "bert", "secret"}));
  // nullopt keeps the stored value, while an explicit empty string clears it.
  client->updateSocketTokenLoad("carl", std::nullopt, "");
  EXPECT_EQ(client->socketConnection->tokenLoad(), (TokenLoad{"L-7", "carl", ""}));
}

TEST_F(SorvaneApiClientTest, OnTheDesktopTheTokenLoadTravelsWithEveryRequest) {
  const DesktopRoad desktop;
  QTemporaryDir directory;
  test_support::FakeHostServer host;
  // The fake host writes its ini file into the temporary directory, and the socket reads it from
  // iniDirectory to find the host.
  host.writeHalvornIni(directory.path().toStdString());
  host.route("GET", "/v1/companies", test_support::HostAnswer::json(200, "[]"));

  auto client = std::make_unique<SorvaneApiClient>(
      SorvaneApiClientCallbacks{},
      SorvaneApiClientSettings{.socket = {.iniDirectory = directory.path().toStdString()}});
  // The connection opens asynchronously, so the test waits up to 10 s before sending.
  ASSERT_TRUE(QTest::qWaitFor([&] { return client->socketConnection->isConnected(); }, 10'000));

  client->updateSocketTokenLoad("anna", "L-7", "secret");
  client->updateSocketTokenLoad("bert");
  const foundation::HttpResponse response = foundation::runSync(
      client->socketConnection->invokeAPI("/v1/companies", "GET", {}, nullptr, {}, std::nullopt));
  EXPECT_EQ(response.statusCode, 200);
  ASSERT_EQ(host.requests().size(), 1u);
  // The host must see the merged load of both updates, so every request carries the latest values.
  EXPECT_EQ(host.requests()[0].tokenLoad, (TokenLoad{"L-7", "bert", "secret"}));
}

TEST(SorvaneApiClientRest, ObjectIsReadAsTheBodyText) {
  const SorvaneApiClientV1 v1(true);
  const SorvaneApiClientV0 v0(false);
  const std::string body = R"({"not":"parsed"})";
  // For the type name "Object" both subclasses hand back the raw body text instead of parsing it.
  EXPECT_EQ(std::any_cast<std::string>(foundation::runSync(v1.deserializeAsync(body, "Object"))), body);
  EXPECT_EQ(std::any_cast<std::string>(foundation::runSync(v0.deserializeAsync("plain text", "Object"))),
            "plain text");
  // The generated client has no class for "Object".
  const wd_api_v1::ApiClient generated;
  EXPECT_ANY_THROW(foundation::runSync(generated.deserializeAsync(body, "Object")));

  // Other names pass unchanged.
  const std::any tokens = foundation::runSync(v1.deserializeAsync(
      R"({"accessToken":"a","tokenType":"Bearer","expiresIn":1800,"refreshToken":"r"})", "TokensModel"));
  // Any other type name still goes through normal parsing, so the token model comes back with
  // expiresIn 1800.
  EXPECT_EQ(std::any_cast<wd_api_v1::TokensModel>(tokens).expiresIn, 1800);
}

// The endpoint tests of ApiInfoHelper, which the API key relies on.
TEST(ApiInfoHelperEndpoints, ProductionAndBetaAddresses) {
  struct Case {
    std::string address;
    bool isApi;
    bool isBetaApi;
  };
  // The host must match the endpoint's host exactly: extra characters, a user-info form that moves
  // the host to elsewhere.test, or a longer domain all fail.
  const std::vector<Case> cases{
      {kProduction, true, false},
      {kProduction + "/v1", true, false},
      {kBeta, false, true},
      {kBeta + "/v1/", false, true},
      {"http://127.0.0.1:8080", false, false},
      {"", false, false},
      // The host must end where the endpoint's ends.
      {kProduction + "x", false, false},
      {kProduction + "@elsewhere.test/v1", false, false},
      {kBeta + ".elsewhere.test", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ApiInfoHelper::isApi(c.address), c.isApi) << c.address;
    EXPECT_EQ(ApiInfoHelper::isBetaApi(c.address), c.isBetaApi) << c.address;
  }
}

TEST(ApiInfoHelperEndpoints, ReadTheRegisteredClient) {
  auto& locator = foundation::ServiceLocator::instance();
  // Without a registered client the argument-free forms throw StateError.
  EXPECT_THROW(ApiInfoHelper::isApi(), foundation::StateError);  // no client registered

  const auto client = std::make_shared<SorvaneApiClient>(SorvaneApiClientCallbacks{});
  locator.registerSingleton<SorvaneApiClient>(client);
  EXPECT_TRUE(ApiInfoHelper::isApi());
  EXPECT_FALSE(ApiInfoHelper::isBetaApi());
  // These checks read the registered client's current address, so changing its base path flips
  // both answers.
  client->setBasePath(kBeta + "/v1/");
  EXPECT_FALSE(ApiInfoHelper::isApi());
  EXPECT_TRUE(ApiInfoHelper::isBetaApi());
  // The registration is cleared so later tests start with an empty locator.
  locator.reset();
}

}  // namespace
