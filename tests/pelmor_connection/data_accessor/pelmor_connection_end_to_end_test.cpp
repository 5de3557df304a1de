// End to end through the facade and the whole request pipeline: on the desktop road against the fake host,
// on the HTTP road against the fake HTTP server with an expired token, and off the desktop without network.

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/date_time.h"
#include "foundation/run_sync.h"
#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/api_info_helper.h"
#include "pelmor_connection/api_client/i_api_exception.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"
#include "pelmor_connection/connectivity/connectivity_service.h"
#include "pelmor_connection/interface/pelmor_connection.h"
#include "pelmor_connection/models/waiting_request/model/waiting_request.h"
#include "pelmor_connection/src/local_database_source/local_database_definitions/local_database_accessor.h"
#include "pelmor_connection/src/local_database_source/local_database_handlers/local_database_handler.h"
#include "support/api_testing.h"
#include "support/fake_connectivity_source.h"
#include "support/fake_host_server.h"
#include "support/fake_http_server.h"

namespace pelmor_connection {
namespace {

using foundation::DateTime;
using test_support::FakeResponse;
using test_support::HostAnswer;

// Drives the PelmorConnection facade end to end in three settings: the desktop road against a fake
// host socket, the HTTP road against a fake HTTP server with only a refresh token set, and the
// HTTP road while a connectivity source reports no network. The operations() table gives each
// operation's path, canned v1 answer and a checking coroutine, and each fixture builds its routing
// table from that same table so every request finds its answer. EndToEndTest owns the process-wide
// ServiceLocator, a temporary database directory, the HTTP server and the facade, and rebuilds the
// facade per road after fixing the desktop override. kWaitMs is the millisecond limit for each
// QTest::qWaitFor.
constexpr int kWaitMs = 20'000;
// The text under which the server lists the company; the host gets it as it is, HTTP percent-encoded.
const std::string kCompany = "Müller GmbH";
// Must stay the encoded form of kCompany: the HTTP fixture keys its answers through inUrl, so a
// mismatch turns every company request into a 404.
const std::string kCompanyInUrl = "M%C3%BCller%20GmbH";

// Replaces only the first occurrence of kCompany and leaves other paths as they are, e.g.
// "/companies/Müller GmbH/documents" becomes "/companies/M%C3%BCller%20GmbH/documents" while
// "/employees" is unchanged.
std::string inUrl(std::string path) {
  const std::size_t at = path.find(kCompany);
  if (at != std::string::npos) path.replace(at, kCompany.size(), kCompanyInUrl);
  return path;
}

// One facade operation: the request it makes (the path as the host gets it, without the version prefix), the
// server's v1 answer, and the call, which checks the app model it gets.
struct Operation {
  // Used in SCOPED_TRACE and to pick operations by name in the offline test.
  std::string name;
  std::string method;
  // Relative path with the company name unencoded; fixtures prefix "/v1" and, for HTTP, pass it
  // through inUrl.
  std::string path;
  // JSON body served with status 200 for this path.
  std::string answer;
  // Takes the facade by const reference; a failed check is reported through gtest expectations,
  // and a failed request surfaces as an exception from the task.
  std::function<QCoro::Task<>(const PelmorConnection&)> call;
};

// Named tasks only: GCC 12 destroys temporaries of a co_await expression twice.
std::vector<Operation> operations() {
  // Built anew on each call, so every test gets fresh lambdas; getCompanies must stay first
  // because the restart test calls front() to verify the client.
  return {
      {"getCompanies", "GET", "/companies",
       R"({"companies":[{"companyName":"Alpha","companyDataReadyToUse":true}],"count":1,"totalCount":1})",
       [](const PelmorConnection& c) -> QCoro::Task<> {
         auto task =
             c.companies.getCompanies({CompanyField::companyName, CompanyField::companyDataReadyToUse});
         const CompanyCountedListModel list = co_await std::move(task);
         // The size is checked apart from the loop so an empty list fails here instead of passing
         // silently with no field checks.
         EXPECT_EQ(list.companies().size(), 1u);
         for (const auto& company : list.companies()) {
           EXPECT_EQ(company.name(), "Alpha");
           EXPECT_EQ(company.dataReadyToUse(), true);
         }
       }},
      {"getEmployees", "GET", "/employees",
       R"({"employees":[{"key":"anna","name":"Anna Berg","group":"Service"}],"count":1,"totalCount":3})",
       [](const PelmorConnection& c) -> QCoro::Task<> {
         auto task = c.employees.getEmployees();
         const EmployeeCountedListModel list = co_await std::move(task);
         // totalCount 3 differs from the single element, so the check shows the value comes from
         // the answer's totalCount and not from the list length.
         EXPECT_EQ(list.totalCount(), 3);
         EXPECT_EQ(list.employees().size(), 1u);
         for (const auto& employee : list.employees()) {
           EXPECT_EQ(employee.key(), "anna");
           EXPECT_EQ(employee.name(), "Anna Berg");
         }
       }},
      {"getDocuments", "GET", "/companies/" + kCompany + "/documents",
       R"({"documents":[{"key":"R-7","documentType":"outgoingInvoice","totalValue":12.5}],"count":1,"totalCount":9})",
       [](const PelmorConnection& c) -> QCoro::Task<> {
         // The raw company name goes in; only the transport decides whether it is percent-encoded
         // in the path.
         auto task = c.documents.getDocuments(kCompany, {DocumentSort::lastChangeDateTimeDsc});
         const DocumentCountedListModel list = co_await std::move(task);
         EXPECT_EQ(list.totalCount(), 9);
         EXPECT_EQ(list.documents().size(), 1u);
         for (const auto& document : list.documents()) {
           EXPECT_EQ(document.documentNumber(), "R-7");
           EXPECT_EQ(document.documentType(), DocumentType::outgoingInvoice);
           EXPECT_EQ(document.totalValue(), 12.5);
         }
       }},
      {"getProjects", "GET", "/companies/" + kCompany + "/projects",
       R"({"projects":[{"key":"P-1","projectType":"pending","subject":"Halle 3"}],"count":1,"totalCount":7})",
       [](const PelmorConnection& c) -> QCoro::Task<> {
         auto task =
             c.projects.getProjects(kCompany, {ProjectSort::lastChangeDateTimeDsc}, {ProjectStatus::active});
         // The request filters on active while the answer says "pending"; the status check below
         // proves the model takes status from the answer's projectType.
         const ProjectCountedListModel list = co_await std::move(task);
         EXPECT_EQ(list.totalCount(), 7);
         EXPECT_EQ(list.projects().size(), 1u);
         for (const auto& project : list.projects()) {
           EXPECT_EQ(project.key(), "P-1");
           EXPECT_EQ(project.status(), ProjectStatus::pending);
         }
       }},
      {"getAddresses", "GET", "/companies/" + kCompany + "/addresses",
       R"({"addresses":[{"key":"K100","addressType":"supplier"}],"count":1,"totalCount":4})",
       [](const PelmorConnection& c) -> QCoro::Task<> {
         auto task = c.addresses.getAddresses(kCompany, {AddressSort::lastChangeDateTimeDsc});
         const AddressCountedListModel list = co_await std::move(task);
         EXPECT_EQ(list.totalCount(), 4);
         EXPECT_EQ(list.addresses().size(), 1u);
         for (const auto& address : list.addresses()) {
           EXPECT_EQ(address.key(), "K100");
           EXPECT_EQ(address.addressType(), AddressType::supplier);
         }
       }},
      {"searchRecommended", "GET", "/companies/" + kCompany + "/searchRecommended",
       R"({"recommendationResults":[{"value":{"document":{"key":"D-1","documentType":"outgoingInvoice"}}}],)"
       R"("count":1})",
       [](const PelmorConnection& c) -> QCoro::Task<> {
         auto task = c.search.searchRecommended(kCompany, {SearchRecommendedDatabases::document});
         const SearchRecommendedCountedListModel list = co_await std::move(task);
         EXPECT_EQ(list.count(), 1);
         EXPECT_EQ(list.recommendationResults().size(), 1u);
         for (const auto& result : list.recommendationResults()) {
           // Both value and document are tested before dereferencing, so a missing level fails the
           // expectation instead of crashing.
           const bool isDocument = result.value() && result.value()->document();
           EXPECT_TRUE(isDocument);
           if (isDocument) {
             EXPECT_EQ(result.value()->document()->key(), "D-1");
           }
         }
       }},
      {"getCalendarEvents", "GET", "/calendarEvents",
       R"({"calendarEvents":[{"key":"E1","subject":"Wartung","startDateTime":"2024-03-04T08:00:00Z"}],)"
       R"("count":1,"totalCount":12})",
       [](const PelmorConnection& c) -> QCoro::Task<> {
         auto task =
             c.calendarEvents.getCalendarEvents(DateTime::utc(2024, 3, 1, 8, 30), {CalendarEventField::key},
                                                "anna", DateTime::utc(2024, 3, 8, 17));
         const CalendarEventCountedListModel list = co_await std::move(task);
         EXPECT_EQ(list.totalCount(), 12);
         EXPECT_EQ(list.calendarEvents().size(), 1u);
         for (const auto& event : list.calendarEvents()) {
           EXPECT_EQ(event.key(), "E1");
           // The answer's "2024-03-04T08:00:00Z" must parse to the same UTC instant built here.
           EXPECT_EQ(event.startDateTime(), DateTime::utc(2024, 3, 4, 8, 0, 0));
         }
       }},
      {"getCalendarEventsSettings", "GET", "/globalSettings/calendarEvents",
       R"({"eventCategories":[{"index":"1","eventCategory":{"name":"Meeting","color":"#00ff00"}}]})",
       [](const PelmorConnection& c) -> QCoro::Task<> {
         auto task = c.globalSettings.getCalendarEventsSettings();
         const CalendarEventsSettingsModel settings = co_await std::move(task);
         const auto& categories = settings.eventCategories();
         // eventCategories is optional; the guard below keeps front() from running on an absent or
         // empty list.
         EXPECT_TRUE(categories && categories->size() == 1u);
         if (categories && !categories->empty()) {
           EXPECT_EQ(categories->front().index(), "1");
           const auto& category = categories->front().eventCategory();
           EXPECT_TRUE(category && category->name() == "Meeting");
         }
       }},
      {"getContractDetails", "GET", "/system/licenseDetails",
       R"({"product":"Pelmor Lindar","licenseHolder":"Holder","licenseNumber":"L1","modules":[]})",
       [](const PelmorConnection& c) -> QCoro::Task<> {
         auto task = c.system.getContractDetails();
         const ContractDetailsModel details = co_await std::move(task);
         // The model's licensee comes from the answer's licenseHolder field.
         EXPECT_EQ(details.licensee(), "Holder");
         EXPECT_EQ(details.licenseNumber(), "L1");
       }},
      {"getPELMORstate", "GET", "/system/PELMORstate", R"({"activeUsers":4,"backupStatus":"outdated"})",
       [](const PelmorConnection& c) -> QCoro::Task<> {
         auto task = c.system.getPELMORstate();
         const PelmorStateModel state = co_await std::move(task);
         EXPECT_EQ(state.activeUsers(), 4);
         // The string "outdated" must map to the enum value.
         EXPECT_EQ(state.backupStatus(), BackupStatus::outdated);
       }},
  };
}

// Shared by both verify tests; the desktop test expects exactly these three fields in the request
// body.
PostTokenPasswordModel credentials() {
  return PostTokenPasswordModel({.license = "L1", .user = "anna", .pass = "secret"});
}

class EndToEndTest : public ::testing::Test {
 protected:
  // Derived fixture members such as the fake host are destroyed before these base members, so the
  // connection is reset explicitly while the host still exists.
  void TearDown() override {
    // The client's host socket goes before the fake host does.
    connection.reset();
    locator.reset();
    // Restores the platform's own road choice for later tests.
    ApiInfoHelper::setDesktopOverride(std::nullopt);
  }

  // A facade as start-up builds it; the road is chosen before, as the platform would.
  void buildConnection(bool desktop) {
    // Clearing the locator first lets the new facade register its services afresh, so calling
    // buildConnection twice in one test acts as a restart.
    locator.reset();
    ApiInfoHelper::setDesktopOverride(desktop);
    // The first callback records each product version the facade reports; the second reads the
    // license field at call time, so tests set license before the facade asks for it.
    connection = std::make_unique<PelmorConnection>(
        [this](std::string version) { versions.push_back(std::move(version)); }, [this] { return license; });
  }

  static std::shared_ptr<SorvaneApiClient> client() {
    // Looked up each time, so after a rebuild it refers to the new facade's client.
    return foundation::ServiceLocator::instance().get<SorvaneApiClient>();
  }

  // The company databases live in a temporary directory instead of the user's documents; the company's
  // database holds one document.
  void useTemporaryDatabaseWithOneDocument() {
    // Registering the temporary accessor first makes getLocalDatabase open the company's file in
    // the temporary directory; the offline test expects this row back as "D-LOCAL" with totalCount
    // 1.
    useTemporaryDatabases();
    SQLite::Statement insert(
        LocalDatabaseHandler::getLocalDatabase(kCompany).database(),
        "INSERT INTO db_documents (document_number, document_type, last_change_date_time) "
        "VALUES ('D-LOCAL', 'A', 1000)");
    insert.exec();
  }
  // The registry scans the temporary directory, as a start scans the user's documents.
  void useTemporaryDatabases() {
    // Removes whatever accessor the facade registered so the singleton below takes its place.
    locator.unregister<LocalDatabaseAccessor>();
    locator.registerSingleton<LocalDatabaseAccessor>(std::make_shared<LocalDatabaseAccessor>(
        [path = databases.path().toStdString()]() -> std::optional<std::string> { return path; }));
  }
  // A real connectivity service in place of the mocked one, answering its checks from the source.
  void useConnectivitySource(std::shared_ptr<test_support::FakeConnectivitySource> source,
                             std::chrono::milliseconds replayInterval = std::chrono::hours(1)) {
    locator.unregister<ConnectivityService>();
    // The change callback is a no-op; tests read the state through lastConnectivityResult instead.
    // The restart test passes 10 ms; others keep one hour.
    locator.registerSingleton<ConnectivityService>(std::make_shared<ConnectivityService>(
        [](bool) {}, ConnectivityServiceSettings{.source = std::move(source), .replayInterval = replayInterval}));
  }

  foundation::ServiceLocator& locator = foundation::ServiceLocator::instance();
  // Lives for the whole test, so databases written by one build are found by the next.
  QTemporaryDir databases;
  test_support::FakeHttpServer server;
  // Read through the facade's license callback; empty by default.
  std::string license;
  std::vector<std::string> versions;
  std::unique_ptr<PelmorConnection> connection;
};

// The desktop road: every request goes to the host socket named by "Halvorn.ini" in the working directory.
class DesktopRoadTest : public EndToEndTest {
 protected:
  void SetUp() override {
    // A failed ASSERT in SetUp stops the test before any road is built.
    ASSERT_TRUE(iniDirectory.isValid());
    host.writeHalvornIni(iniDirectory.path().toStdString());
    const QString workingDirectory = QDir::currentPath();
    // The facade reads Halvorn.ini from the working directory while it is constructed, so the
    // directory is switched only around buildConnection and then restored.
    QDir::setCurrent(iniDirectory.path());
    buildConnection(true);
    QDir::setCurrent(workingDirectory);
    // Nothing may go over HTTP on this road.
    client()->setBasePath(server.baseUrl());
    // Supplies the user and license that every host request must carry in its token load.
    client()->updateSocketTokenLoad("anna", "L1", "secret");
    std::map<std::string, std::string> answers;
    // Keys use the raw company name because the host gets the path unencoded.
    for (const Operation& operation : operations()) answers["/v1" + operation.path] = operation.answer;
    host.setFallback([answers](const test_support::HostRequest& request) {
      const auto it = answers.find(request.path());
      // Unknown paths get 404, so a wrong path makes the operation fail instead of matching
      // another answer.
      if (it == answers.end()) return HostAnswer::json(404, R"({"errorMessage":"Not Found"})");
      return HostAnswer::json(200, it->second);
    });
  }

  QTemporaryDir iniDirectory;
  test_support::FakeHostServer host;
};

TEST_F(DesktopRoadTest, OperationsReturnAppModelsFromTheHost) {
  for (const Operation& operation : operations()) {
    SCOPED_TRACE(operation.name);
    // Counting before and after makes each operation account for exactly one request.
    const std::size_t before = host.requests().size();
    foundation::runSync(operation.call(*connection));
    // One request each: no token refresh and no server info on the desktop.
    ASSERT_EQ(host.requests().size(), before + 1);
    const auto& request = host.requests().back();
    EXPECT_EQ(request.method, operation.method);
    EXPECT_EQ(request.path(), "/v1" + operation.path);
    EXPECT_EQ(request.tokenLoad.user, "anna");
    EXPECT_EQ(request.tokenLoad.license, "L1");
    // Identity travels in the token load, so no bearer header is sent to the host.
    EXPECT_FALSE(request.headers.contains("Authorization"));
  }
  EXPECT_TRUE(server.requests().empty());
  EXPECT_EQ(client()->apiVersion(), ApiVersion::v1);
  // Version and verification hold without any serverInfo or token request.
  EXPECT_TRUE(client()->isVerified);
}

TEST_F(DesktopRoadTest, VerifyCredentialsAsksTheHost) {
  // An empty 200 body counts as success.
  host.route("POST", "/v1/verifyCredentials", HostAnswer::json(200, ""));
  EXPECT_TRUE(foundation::runSync(connection->authorization.postVerifyCredentials(credentials())));
  ASSERT_EQ(host.requests().size(), 1u);
  EXPECT_EQ(host.requests()[0].method, "POST");
  EXPECT_EQ(host.requests()[0].path(), "/v1/verifyCredentials");
  ASSERT_TRUE(host.requests()[0].body);
  EXPECT_EQ(*host.requests()[0].body,
            nlohmann::ordered_json::parse(R"({"license":"L1","user":"anna","pass":"secret"})"));

  // Wrong credentials: the host's status reaches the caller.
  const std::string denied = R"({"errorMessage":"wrong password","errorCode":"invalid_credentials"})";
  // Registering the same route again changes the answer for the second call.
  host.route("POST", "/v1/verifyCredentials", HostAnswer::json(401, denied));
  // raised runs the call and returns the caught IApiException, or nothing if none was thrown.
  const auto failure = test_support::raised<IApiException>(
      [&] { foundation::runSync(connection->authorization.postVerifyCredentials(credentials())); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->apiException().code(), 401);
  // The host's body reaches the caller unchanged as the message text.
  EXPECT_EQ(failure->messageText(), denied);
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(DesktopRoadTest, DocumentsComeFromTheHostEvenWithoutNetwork) {
  useTemporaryDatabaseWithOneDocument();
  // The local row and the "none" result are in place, yet the answer below is the host's "R-7",
  // showing the desktop road ignores connectivity and the local database.
  useConnectivitySource(std::make_shared<test_support::FakeConnectivitySource>(ConnectivityResult::none));
  const std::vector<DocumentSort> sort{DocumentSort::lastChangeDateTimeDsc};
  const DocumentCountedListModel list =
      foundation::runSync(connection->documents.getDocuments(kCompany, sort));
  ASSERT_EQ(list.documents().size(), 1u);
  EXPECT_EQ(list.documents()[0].documentNumber(), "R-7");
  ASSERT_EQ(host.requests().size(), 1u);
  EXPECT_EQ(host.requests()[0].path(), "/v1/companies/" + kCompany + "/documents");
  EXPECT_EQ(locator.get<ConnectivityService>()->lastConnectivityResult(), ConnectivityResult::none);
}

// The HTTP road: the facade's client starts with an expired access token.
class HttpRoadTest : public EndToEndTest {
 protected:
  void build() {
    buildConnection(false);
    client()->setBasePath(server.baseUrl());
    // Set after build with no access token, so the first request must go through the token
    // refresh.
    client()->refreshToken = "R1";
  }
  void SetUp() override {
    // Keys go through inUrl because the HTTP server records percent-encoded paths.
    for (const Operation& operation : operations()) answers["/v1" + inUrl(operation.path)] = operation.answer;
    // Supplies the new access token A2 and refresh token R2 that the checks below expect.
    answers["/v1/token"] =
        R"({"accessToken":"A2","tokenType":"bearer","expiresIn":1800,"refreshToken":"R2","status":"device_registered",)"
        R"("scopes":{"list":[{"value":"api:documents:read","authorized":true}]}})";
    // Lists the fake server's own v1 URL, so the client keeps using it after loading server info
    // and reports version 2024.10.
    answers["/v1/licenses/L7/serverInfo"] =
        R"({"pelmorVersion":"2024.10","supportedApis":[{"apiUrl":")" + server.baseUrl() + R"(/v1"}]})";
    server.setHandler([this](const test_support::RecordedRequest& request) {
      const auto it = answers.find(request.path());
      if (it == answers.end()) return FakeResponse::json(404, R"({"errorMessage":"Not Found"})");
      FakeResponse answer = FakeResponse::json(200, it->second);
      // The server names the host's product version with the state answer.
      if (request.path() == "/v1/system/PELMORstate") answer.headers = {{"pelmor-version", "2024.11"}};
      return answer;
    });
  }

  std::vector<std::string> requestedPaths() const {
    std::vector<std::string> paths;
    for (const auto& request : server.requests()) paths.push_back(request.path());
    return paths;
  }

  std::map<std::string, std::string> answers;  // bodies of 200 answers by path; 404 otherwise
};

// All operations at once, as the home page starts them: the company list verifies the client, the first
// request refreshes the token under the lock, and every request goes out with the new token.
TEST_F(HttpRoadTest, OperationsReturnAppModelsAfterOneTokenRefresh) {
  struct Case {
    std::string license;
    std::vector<std::string> firstPaths;
    std::vector<std::string> versions;  // what the facade's product-version handler is told
  };
  // With license "L7" server info is fetched before the token refresh; with an empty license it is
  // skipped, so only the header's version is reported.
  const Case cases[] = {
      {"L7", {"/v1/licenses/L7/serverInfo", "/v1/token", "/v1/companies"}, {"2024.10", "2024.11"}},
      {"", {"/v1/token", "/v1/companies"}, {"2024.11"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("licence '" + c.license + "'");
    license = c.license;
    versions.clear();
    server.clearRequests();
    // Rebuilt per case after clearing versions and requests, so each case starts with refresh
    // token R1 and no loaded state.
    build();

    const std::vector<Operation> all = operations();
    auto done = std::make_shared<std::size_t>(0);
    auto failures = std::make_shared<std::vector<std::string>>();
    std::vector<QCoro::Task<>> running;
    for (const Operation& operation : all) {
      // Parameters are taken by value so they live in the wrapper's frame; each failure is
      // recorded with its name and done is counted either way, so one failure cannot stall the
      // wait.
      running.push_back([](QCoro::Task<> call, std::string name, std::shared_ptr<std::size_t> done,
                           std::shared_ptr<std::vector<std::string>> failures) -> QCoro::Task<> {
        try {
          co_await std::move(call);
        } catch (const std::exception& e) {
          failures->push_back(name + ": " + e.what());
        }
        ++*done;
      }(operation.call(*connection), operation.name, done, failures));
    }
    // qWaitFor spins the event loop until every wrapper has finished, since the tasks run
    // concurrently.
    ASSERT_TRUE(QTest::qWaitFor([&] { return *done == all.size(); }, kWaitMs));
    EXPECT_EQ(*failures, std::vector<std::string>{});

    const std::vector<std::string> paths = requestedPaths();
    // "/v1/companies" is both the last of firstPaths and one operation's request, hence the minus
    // one: 10 operations + 3 − 1 = 12 requests for "L7", 11 for the empty license.
    ASSERT_EQ(paths.size(), all.size() + c.firstPaths.size() - 1);
    EXPECT_EQ(std::vector<std::string>(paths.begin(), paths.begin() + c.firstPaths.size()), c.firstPaths);
    for (const Operation& operation : all) {
      SCOPED_TRACE(operation.name);
      int sent = 0;
      for (const auto& request : server.requests()) {
        if (request.path() != "/v1" + inUrl(operation.path)) continue;
        ++sent;
        EXPECT_EQ(request.method, operation.method);
        // Each operation carries the refreshed A2, showing every request waited for the single
        // refresh.
        EXPECT_EQ(request.header("Authorization"), "Bearer A2");
      }
      EXPECT_EQ(sent, 1);
    }
    for (const auto& request : server.requests()) {
      if (request.path() != "/v1/token") continue;
      // The refresh sends R1 in the body and no bearer header.
      EXPECT_EQ(nlohmann::json::parse(request.body).at("refreshToken"), "R1");
      EXPECT_FALSE(request.header("Authorization"));
    }
    EXPECT_EQ(versions, c.versions);
    EXPECT_EQ(client()->refreshToken, "R2");
    EXPECT_EQ(client()->apiVersion(), ApiVersion::v1);
    // Server info is loaded only when a license was supplied.
    EXPECT_EQ(client()->isServerInfoLoaded, !c.license.empty());
  }
}

// Requests stored in the company's queue by an earlier run are sent after a restart although the notifier
// never reports a change; a start without network sends nothing until the network comes.
TEST_F(HttpRoadTest, WaitingRequestsOfAnEarlierRunAreSentAfterARestart) {
  using namespace std::chrono_literals;
  // Paths as the HTTP server records them; both are answered with an empty JSON object and status
  // 200.
  const std::string patchPath = "/v1" + inUrl("/companies/" + kCompany + "/documents/D1/workOrderForm");
  const std::string actionPath = "/v1" + inUrl("/companies/" + kCompany + "/documents/D2/handleEmployeeAction");
  answers[patchPath] = "{}";
  answers[actionPath] = "{}";
  // Counts rows in the company's waiting-request table.
  const auto queued = [] {
    SQLite::Statement count(LocalDatabaseHandler::getLocalDatabase(kCompany).database(),
                            "SELECT COUNT(*) FROM db_waiting_requests");
    count.executeStep();
    return count.getColumn(0).getInt64();
  };
  // Collects only the two replayed paths, in arrival order.
  const auto replayed = [&] {
    std::vector<std::string> paths;
    for (const auto& request : server.requests()) {
      if (request.path() == patchPath || request.path() == actionPath) paths.push_back(request.path());
    }
    return paths;
  };
  for (const ConnectivityResult atStart : {ConnectivityResult::unknown, ConnectivityResult::none}) {
    SCOPED_TRACE(toString(atStart));
    // The earlier run: two changes wait in the queue file.
    build();
    useTemporaryDatabases();
    // Common head of both request models, naming the company, an empty employee and the document
    // key.
    const std::string prefix = R"({"company":")" + kCompany + R"(","employee":"","key":")";
    const std::pair<ApiRequest, std::string> stored[] = {
        {ApiRequest::patchWorkOrderForm, prefix + R"(D1","workFormModel":{"documentNumber":"D1"}})"},
        {ApiRequest::handleEmployeeAction, prefix + R"(D2","employeeActionModel":{"action":"finish"}})"},
    };
    for (const auto& [api, model] : stored) {
      SQLite::Statement insert(LocalDatabaseHandler::getLocalDatabase(kCompany).database(),
                               "INSERT INTO db_waiting_requests (employee, insertion_date_time, api_request, "
                               "request_model, request_status, request_counter) VALUES ('', 0, ?, ?, ?, 0)");
      insert.bind(1, apiRequestToStored(api));
      insert.bind(2, model);
      insert.bind(3, requestStatusToStored(RequestStatus::waitingForSend));
      insert.exec();
    }

    // The restart: the registry finds the company's file.
    build();
    useTemporaryDatabases();
    const auto source = std::make_shared<test_support::FakeConnectivitySource>(atStart);
    // The 10 ms interval lets the queue be sent soon after the client is ready.
    useConnectivitySource(source, 10ms);
    server.clearRequests();
    if (atStart == ConnectivityResult::none) {
      // With no network, 200 ms pass with nothing sent and both rows still queued before the
      // source switches to wifi.
      QTest::qWait(200);
      EXPECT_TRUE(server.requests().empty());
      EXPECT_EQ(queued(), 2);
      source->change(ConnectivityResult::wifi);
    }
    // The home page reads the company list, which verifies the client.
    foundation::runSync(operations().front().call(*connection));
    // Waits until the queue table is empty; the requests must arrive in insertion order.
    EXPECT_TRUE(QTest::qWaitFor([&] { return queued() == 0; }, kWaitMs));
    EXPECT_EQ(replayed(), (std::vector<std::string>{patchPath, actionPath}));
  }
}

TEST_F(HttpRoadTest, VerifyCredentialsFailsUnsent) {
  build();
  // The HTTP road throws before building a request, so nothing reaches the server.
  EXPECT_THROW(foundation::runSync(connection->authorization.postVerifyCredentials(credentials())),
               UnsupportedOperationError);
  EXPECT_TRUE(server.requests().empty());
}

// Off the desktop with a real connectivity service: while the last result is "none" the documents come
// from the company's database and every other operation fails as offline without a request.
TEST_F(HttpRoadTest, WithoutNetworkDocumentsComeFromTheCompanyDatabase) {
  // With a license, going back online must start with the serverInfo request.
  license = "L7";
  build();
  useTemporaryDatabaseWithOneDocument();
  const auto source = std::make_shared<test_support::FakeConnectivitySource>(ConnectivityResult::wifi);
  // Starts on wifi with the default one-hour interval.
  useConnectivitySource(source);
  const std::vector<DocumentSort> sort{DocumentSort::lastChangeDateTimeDsc};

  // The switch to none happens before any request, so the documents below come from the local row.
  source->change(ConnectivityResult::none);
  const DocumentCountedListModel local =
      foundation::runSync(connection->documents.getDocuments(kCompany, sort));
  ASSERT_EQ(local.documents().size(), 1u);
  EXPECT_EQ(local.documents()[0].documentNumber(), "D-LOCAL");
  EXPECT_EQ(local.totalCount(), 1);
  for (const Operation& operation : operations()) {
    if (operation.name == "getDocuments") continue;
    SCOPED_TRACE(operation.name);
    const auto failure =
        test_support::raised<IApiException>([&] { foundation::runSync(operation.call(*connection)); });
    ASSERT_TRUE(failure);
    // Every other operation, the company list included, fails with code 1 and the
    // no_internet_error body.
    EXPECT_EQ(failure->apiException().code(), 1);
    EXPECT_EQ(failure->messageText(), R"({"errorMessage":"","errorCode":"no_internet_error"})");
  }
  EXPECT_TRUE(server.requests().empty());

  // Back online the server answers again, after the company list has verified the client.
  source->change(ConnectivityResult::ethernet);
  const std::vector<Operation> all = operations();
  for (const Operation& operation : all) {
    // The company list runs before the documents in table order, so the client is verified first.
    if (operation.name != "getCompanies" && operation.name != "getDocuments") continue;
    SCOPED_TRACE(operation.name);
    foundation::runSync(operation.call(*connection));
  }
  // Only the online calls reached the server: the offline attempts left no trace, and the
  // documents path is percent-encoded.
  EXPECT_EQ(requestedPaths(),
            (std::vector<std::string>{"/v1/licenses/L7/serverInfo", "/v1/token", "/v1/companies",
                                      "/v1/companies/" + kCompanyInUrl + "/documents"}));
}

}  // namespace
}  // namespace pelmor_connection
