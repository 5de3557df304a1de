// The facade: the singletons its constructor registers, the scope name per version, the source each
// accessor picks, and the accessor calls against a fake HTTP server.

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/errors.h"
#include "foundation/run_sync.h"
#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/api_info_helper.h"
#include "pelmor_connection/api_client/i_api_exception.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"
#include "pelmor_connection/connectivity/connectivity_service.h"
#include "pelmor_connection/connectivity/mocked_connectivity_service.h"
#include "pelmor_connection/interface/pelmor_connection.h"
#include "pelmor_connection/src/local_database_source/local_database_definitions/local_database_accessor.h"
#include "support/captured_warnings.h"
#include "support/signed_in_client.h"
#include "support/fake_connectivity_source.h"
#include "support/fake_http_server.h"
#include "wd_api_v0/open_api_definitions.h"
#include "wd_api_v1/open_api_definitions.h"

namespace pelmor_connection {
namespace {

using test_support::FakeResponse;

class PelmorConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Forcing the desktop override to false sends every test down the non-desktop branches. The
    // credential test and the offline-document test depend on this. TearDown sets it back to
    // nullopt.
    ApiInfoHelper::setDesktopOverride(false);
    // The version hook appends each reported version to `versions`, and the license hook always
    // answers "L7". ConstructorRegistersTheSingletons checks that both reach the registered
    // client.
    connection = std::make_unique<PelmorConnection>(
        [this](std::string version) { versions.push_back(std::move(version)); },
        [] { return std::string("L7"); });
    // The client only exists in the locator once the constructor has run, so this must follow it.
    // Pointing its base path at the fake server makes every request the tests send land there.
    client()->setBasePath(server.baseUrl());
    test_support::markSignedIn(*client());
  }
  void TearDown() override {
    // Clearing the locator also drops the replacements made by useTemporaryDatabases and
    // useConnectivity. The next test's constructor then starts from an empty locator.
    foundation::ServiceLocator::instance().reset();
    ApiInfoHelper::setDesktopOverride(std::nullopt);
  }

  // Looks the client up again on each call, so it returns whatever is registered at that moment.
  static std::shared_ptr<SorvaneApiClient> client() {
    return foundation::ServiceLocator::instance().get<SorvaneApiClient>();
  }

  // The company databases live in a temporary directory instead of the user's documents.
  void useTemporaryDatabases() {
    auto& locator = foundation::ServiceLocator::instance();
    // The accessor the constructor registered is removed before the replacement goes in. The
    // lambda captures the directory path as a std::string by value and never returns nullopt, so
    // every company database is created under the temporary directory.
    locator.unregister<LocalDatabaseAccessor>();
    locator.registerSingleton<LocalDatabaseAccessor>(std::make_shared<LocalDatabaseAccessor>(
        [path = dir.path().toStdString()]() -> std::optional<std::string> { return path; }));
  }
  // A real connectivity service whose last result is the given one.
  void useConnectivity(ConnectivityResult result) {
    auto& locator = foundation::ServiceLocator::instance();
    locator.unregister<ConnectivityService>();
    // The status callback is ignored. The service is initialized before it is registered, so the
    // fake source's result is already its last result when the facade first asks.
    auto service = std::make_shared<ConnectivityService>(
        [](bool) {}, ConnectivityServiceSettings{
                         .source = std::make_shared<test_support::FakeConnectivitySource>(result)});
    foundation::runSync(service->ensureInitialized());
    locator.registerSingleton<ConnectivityService>(std::move(service));
  }

  template <class Task>
  std::exception_ptr failureOf(Task&& task) {
    try {
      foundation::runSync(std::forward<Task>(task));
    } catch (...) {
      return std::current_exception();
    }
    return nullptr;
  }

  // Members are destroyed in reverse order, so the facade goes first, while the fake server and
  // the temporary directory still exist.
  QTemporaryDir dir;
  test_support::FakeHttpServer server;
  std::vector<std::string> versions;
  std::unique_ptr<PelmorConnection> connection;
};

// Building the facade reads none of the embedded API definitions; the first scope name reads them. Run in a
// process of its own, in which no other test has read them.
TEST_F(PelmorConnectionTest, DefinitionsAreDecodedOnlyWhenAScopeNameIsFirstAskedFor) {
  // The threadsafe style re-executes the test binary for the child, so the child runs only this
  // test and has decoded nothing beforehand. Each failed check sets its own bit: 1 means decoded
  // before the first scope name, 2 means no scope name came back, and 4 means not both decoded
  // afterwards. Exit code 0 therefore requires all three checks to pass, and _Exit ends the child
  // without running destructors.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        int code = 0;
        if (wd_api_v0::openApiDefinitionsDecoded() || wd_api_v1::openApiDefinitionsDecoded()) code |= 1;
        if (!connection->getScopeName(Right::documentRead)) code |= 2;
        if (!wd_api_v0::openApiDefinitionsDecoded() || !wd_api_v1::openApiDefinitionsDecoded()) code |= 4;
        std::_Exit(code);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(PelmorConnectionTest, ConstructorRegistersTheSingletons) {
  auto& locator = foundation::ServiceLocator::instance();
  ASSERT_TRUE(locator.isRegistered<SorvaneApiClient>());
  ASSERT_TRUE(locator.isRegistered<ConnectivityService>());
  EXPECT_TRUE(locator.isRegistered<LocalDatabaseAccessor>());
  // Under the test runner the connectivity service is the mocked one.
  EXPECT_NE(dynamic_cast<MockedConnectivityService*>(locator.get<ConnectivityService>().get()), nullptr);
  // The v1 map has two more names than v0, because loggedTimeTrackingRead and communicationSystem
  // have no v0 scope (see the scope table in rights_reader_test).
  EXPECT_EQ(connection->scopeNamesV0().size(), 21u);
  EXPECT_EQ(connection->scopeNamesV1().size(), 23u);

  // The client's hooks are the facade's; the user is empty and the other hooks are set.
  const auto api = client();
  // Calling the client's hook directly shows that the facade's lambda records the version.
  api->onPelmorVersion("9.2");
  EXPECT_EQ(versions, std::vector<std::string>{"9.2"});
  EXPECT_EQ(api->getLicense(), "L7");
  EXPECT_EQ(api->getUser(), "");

  // The error log (where the offline database reports its failures) writes each failure once, as a warning.
  test_support::CapturedWarnings warnings("wd.pelmor_connection");
  // The three identical reports collapse into one warning. The fourth report differs only in its
  // requestId and gives the second warning, so exactly two are expected.
  for (int pass = 0; pass < 3; ++pass) {
    api->onErrorLog(foundation::StateError("database is locked"), std::nullopt,
                    "deleteRequest requestId:7 company:A exception deleting from db");
  }
  api->onErrorLog(foundation::StateError("database is locked"), std::nullopt,
                  "deleteRequest requestId:8 company:A exception deleting from db");
  ASSERT_EQ(warnings.messages.size(), 2u);
  EXPECT_NE(warnings.messages[0].find("deleteRequest requestId:7 company:A"), std::string::npos);
  EXPECT_NE(warnings.messages[0].find("database is locked"), std::string::npos);
}

TEST_F(PelmorConnectionTest, ScopeNameFollowsTheVersionInUse) {
  // The version is read on every call, so switching it changes the answer without rebuilding the
  // facade. Rights without a v0 scope yield nullopt rather than an empty name.
  client()->setApiVersion(ApiVersion::v0);
  EXPECT_EQ(connection->getScopeName(Right::documentRead), "app:document:read");
  EXPECT_EQ(connection->getScopeName(Right::communicationSystem), std::nullopt);
  EXPECT_EQ(connection->getScopeName(Right::loggedTimeTrackingRead), std::nullopt);
  client()->setApiVersion(ApiVersion::v1);
  EXPECT_EQ(connection->getScopeName(Right::documentRead), "api:documents:read");
  EXPECT_EQ(connection->getScopeName(Right::communicationSystem), "api:communicationSystem:read");
  client()->setApiVersion(ApiVersion::v0);
  EXPECT_EQ(connection->getScopeName(Right::app), "app:access");
}

TEST_F(PelmorConnectionTest, VerifyCredentialsOffTheDesktopFailsUnsent) {
  // Off the desktop, the request fails with UnsupportedOperationError before anything is sent. The
  // empty request list at the end shows that nothing reached the server.
  const PostTokenPasswordModel model({.license = "L1", .user = "anna", .pass = "secret"});
  const auto failure = failureOf(connection->authorization.postVerifyCredentials(model));
  ASSERT_TRUE(failure);
  try {
    std::rethrow_exception(failure);
  } catch (const UnsupportedOperationError& e) {
    EXPECT_EQ(e.message(), "The request should not be used, it is only used internally in the package");
  } catch (...) {
    ADD_FAILURE() << "not an UnsupportedOperationError";
  }
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(PelmorConnectionTest, DocumentsComeFromTheCompanyDatabaseOnlyWhenOfflineOffTheDesktop) {
  useTemporaryDatabases();
  // This must come after useTemporaryDatabases so that the "Muster" database opens in the
  // temporary directory. Exactly one document row is inserted.
  auto& db = LocalDatabaseHandler::getLocalDatabase("Muster").database();
  SQLite::Statement insert(db,
                           "INSERT INTO db_documents (document_number, document_type, last_change_date_time) "
                           "VALUES ('D1', 'A', 1000)");
  insert.exec();
  // The server reports totalCount 9 while the local table holds one row, so the count shows which
  // source answered.
  const std::string serverAnswer = R"({"documents":[],"count":0,"totalCount":9})";
  const std::vector<DocumentSort> sort{DocumentSort::lastChangeDateTimeDsc};

  struct Case {
    const char* name;
    std::optional<ConnectivityResult> connectivity;  // nothing: the mocked service
    bool local;
  };
  // The mocked service leads to the server, a real offline result leads to the local database, and
  // a wifi result leads back to the server. "offline again" checks that the source is chosen on
  // each call and is not fixed after the first answer.
  const Case cases[] = {
      {"mocked service", std::nullopt, false},
      {"offline", ConnectivityResult::none, true},
      {"online", ConnectivityResult::wifi, false},
      {"offline again", ConnectivityResult::none, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each real-connectivity case replaces the service registered by the previous one.
    if (c.connectivity) useConnectivity(*c.connectivity);
    // Recorded requests are cleared per case, so the emptiness and size checks only see this
    // case's call.
    server.clearRequests();
    server.enqueue(FakeResponse::json(200, serverAnswer));
    const auto list = foundation::runSync(connection->documents.getDocuments("Muster", sort));
    if (c.local) {
      EXPECT_TRUE(server.requests().empty());
      ASSERT_EQ(list.documents().size(), 1u);
      EXPECT_EQ(list.documents()[0].documentNumber(), "D1");
      EXPECT_EQ(list.totalCount(), 1);
    } else {
      EXPECT_EQ(server.requests().size(), 1u);
      EXPECT_EQ(list.totalCount(), 9);
    }
  }
}

TEST_F(PelmorConnectionTest, AccessorsForwardToTheServer) {
  // Every accessor below is called on v1 with an access token. Where a path is checked, the check
  // shows the accessor built the v1 route for its resource and company.
  client()->setApiVersion(ApiVersion::v1);
  client()->setAccessToken("AT");
  auto& c = *connection;

  server.enqueue(FakeResponse::json(
      200,
      R"({"companies":[{"companyName":"Alpha","companyDataReadyToUse":true}],"count":1,"totalCount":1})"));
  const auto companies = foundation::runSync(
      c.companies.getCompanies({CompanyField::companyName, CompanyField::companyDataReadyToUse}));
  EXPECT_EQ(server.lastRequest().path(), "/v1/companies");
  ASSERT_EQ(companies.companies().size(), 1u);
  EXPECT_EQ(companies.companies()[0].name(), "Alpha");

  server.enqueue(FakeResponse::json(200, R"({"companyName":"Alpha","companyDataReadyToUse":true})"));
  EXPECT_EQ(foundation::runSync(c.companies.getCompany("Alpha", {CompanyField::companyName})).name(),
            "Alpha");
  EXPECT_EQ(server.lastRequest().path(), "/v1/companies/Alpha");

  server.enqueue(
      FakeResponse::json(200, R"({"employees":[{"key":"K1","name":"Anna"}],"count":1,"totalCount":1})"));
  EXPECT_EQ(foundation::runSync(c.employees.getEmployees()).employees().size(), 1u);
  EXPECT_EQ(server.lastRequest().path(), "/v1/employees");

  server.enqueue(FakeResponse::json(200, R"({"key":"K1","name":"Anna"})"));
  EXPECT_EQ(foundation::runSync(c.employees.getEmployee("K1", {EmployeeField::key})).name(), "Anna");
  EXPECT_EQ(server.lastRequest().path(), "/v1/employees/K1");

  server.enqueue(FakeResponse::json(200, R"({"documents":[],"count":0,"totalCount":9})"));
  EXPECT_EQ(
      foundation::runSync(c.documents.getDocuments("F1", {DocumentSort::lastChangeDateTimeDsc})).totalCount(),
      9);
  EXPECT_EQ(server.lastRequest().path(), "/v1/companies/F1/documents");

  server.enqueue(FakeResponse::json(200, R"({"projects":[],"count":0,"totalCount":7})"));
  EXPECT_EQ(foundation::runSync(
                c.projects.getProjects("F1", {ProjectSort::lastChangeDateTimeDsc}, {ProjectStatus::active}))
                .totalCount(),
            7);
  EXPECT_EQ(server.lastRequest().path(), "/v1/companies/F1/projects");

  server.enqueue(FakeResponse::json(200, R"({"addresses":[],"count":0,"totalCount":4})"));
  EXPECT_EQ(
      foundation::runSync(c.addresses.getAddresses("F1", {AddressSort::lastChangeDateTimeDsc})).totalCount(),
      4);
  EXPECT_EQ(server.lastRequest().path(), "/v1/companies/F1/addresses");

  server.enqueue(FakeResponse::json(200, R"({"recommendationResults":[],"count":3})"));
  EXPECT_EQ(
      foundation::runSync(c.search.searchRecommended("F1", {SearchRecommendedDatabases::address})).count(),
      3);

  const auto from = foundation::DateTime::utc(2024, 3, 1, 8, 30);
  const auto to = foundation::DateTime::utc(2024, 3, 8, 17);
  server.enqueue(FakeResponse::json(200, R"({"calendarEvents":[],"count":0,"totalCount":12})"));
  EXPECT_EQ(foundation::runSync(c.calendarEvents.getCalendarEvents(from, {CalendarEventField::key}, "E1", to))
                .totalCount(),
            12);

  server.enqueue(FakeResponse::json(200, R"({"eventCategories":[]})"));
  // An empty array still yields a present value, so this checks that the field was decoded, not
  // its contents.
  EXPECT_TRUE(foundation::runSync(c.globalSettings.getCalendarEventsSettings()).eventCategories());
  EXPECT_EQ(server.lastRequest().path(), "/v1/globalSettings/calendarEvents");

  server.enqueue(FakeResponse::json(
      200, R"({"product":"Pelmor Lindar","licenseHolder":"Holder","licenseNumber":"L1","modules":[]})"));
  EXPECT_EQ(foundation::runSync(c.system.getContractDetails()).licenseNumber(), "L1");

  server.enqueue(FakeResponse::json(200, R"({"activeUsers":4,"backupStatus":"outdated"})"));
  EXPECT_EQ(foundation::runSync(c.system.getPELMORstate()).activeUsers(), 4);
  EXPECT_EQ(server.lastRequest().path(), "/v1/system/PELMORstate");
}

TEST_F(PelmorConnectionTest, HandlerFailuresReachTheCallerUnchanged) {
  client()->setApiVersion(ApiVersion::v1);
  // A 404 with a plain-text body must surface as an IApiException carrying both the status code
  // and the body text.
  server.enqueue(FakeResponse::text(404, "no such firm"));
  const auto failure = failureOf(connection->companies.getCompany("Nope", {CompanyField::companyName}));
  ASSERT_TRUE(failure);
  try {
    std::rethrow_exception(failure);
  } catch (const IApiException& e) {
    EXPECT_EQ(e.apiException().code(), 404);
    EXPECT_EQ(e.messageText(), "no such firm");
  } catch (...) {
    ADD_FAILURE() << "not an IApiException";
  }
}

}  // namespace
}  // namespace pelmor_connection
