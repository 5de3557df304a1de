// The replay of waiting requests by the connectivity service: passes on a fake clock, requests to a fake
// HTTP server, the queue in a temporary offline database.

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/api_info_helper.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"
#include "pelmor_connection/connectivity/connectivity_service.h"
#include "pelmor_connection/connectivity/mocked_connectivity_service.h"
#include "pelmor_connection/logging.h"
#include "pelmor_connection/local_database/waiting_requests_test_support.h"
#include "pelmor_connection/src/local_database_source/local_database_definitions/local_database_accessor.h"
#include "pelmor_connection/src/local_database_source/local_database_definitions/tables_definitions/db_waiting_request.h"
#include "pelmor_connection/src/local_database_source/local_database_handlers/local_database_handler.h"
#include "support/captured_warnings.h"
#include "support/signed_in_client.h"
#include "support/fake_clock.h"
#include "support/fake_connectivity_source.h"
#include "support/fake_http_server.h"

namespace pelmor_connection {
namespace {

using namespace std::chrono_literals;
using test_support::FakeResponse;

const foundation::DateTime kStart = foundation::DateTime::utc(2024, 3, 1, 12);

std::string patchModel(const std::string& company, const std::string& key) {
  return R"({"company":")" + company + R"(","employee":"","key":")" + key +
         R"(","workFormModel":{"documentNumber":")" + key + R"("}})";
}

std::string actionModel(const std::string& company, const std::string& key) {
  return R"({"company":")" + company + R"(","employee":"","key":")" + key +
         R"(","employeeActionModel":{"action":"finish"}})";
}

class WaitingRequestsReplay : public ::testing::Test {
 protected:
  void SetUp() override {
    ApiInfoHelper::setDesktopOverride(false);
    client = waiting_requests_tests::registerQueueServices(dir, logged);
    client->setBasePath(server.baseUrl());
    test_support::markSignedIn(*client);
    // The requests' own connectivity check; the service under test decides when passes run.
    foundation::ServiceLocator::instance().registerSingleton<ConnectivityService>(
        std::make_shared<MockedConnectivityService>(
            nullptr, ConnectivityServiceSettings{.source = std::make_shared<test_support::FakeConnectivitySource>()}));
    clock->setAutoAdvance(false);
    server.setHandler([this](const test_support::RecordedRequest& request) {
      SQLite::Statement count(LocalDatabaseHandler::getLocalDatabase("F1").database(),
                              "SELECT COUNT(*) FROM db_waiting_requests");
      count.executeStep();
      rowsOfF1AtRequest.push_back(count.getColumn(0).getInt64());
      for (const auto& [key, response] : answers) {
        if (request.path().find("/documents/" + key + "/") != std::string::npos) return response;
      }
      return FakeResponse::json(200, "{}");
    });
  }
  void TearDown() override {
    service.reset();
    foundation::ServiceLocator::instance().reset();
    ApiInfoHelper::setDesktopOverride(std::nullopt);
  }

  void start() {
    service = std::make_unique<ConnectivityService>(
        nullptr, ConnectivityServiceSettings{.source = source, .clock = clock});
  }
  // Lets the running pass finish (it then waits for the next one on the clock) and what it queued run.
  void finishPass() {
    while (clock->pendingDelays() == 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ASSERT_EQ(clock->pendingDelays(), 1u);
    QEventLoop loop;
    do QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    while (loop.processEvents(QEventLoop::AllEvents));
  }
  void nextPass() {
    clock->advance(20s);
    finishPass();
  }

  struct Row {
    int64_t id;
    std::optional<std::string> key;
    std::string model;
    ApiRequest api = ApiRequest::patchWorkOrderForm;
    RequestStatus status = RequestStatus::waitingForSend;
    int64_t counter = 0;
    std::optional<foundation::DateTime> lastModify;
    std::string employee;
  };
  void insert(const Row& row, const std::string& company = "F1") {
    SQLite::Statement insert(
        LocalDatabaseHandler::getLocalDatabase(company).database(),
        "INSERT INTO db_waiting_requests (id, employee, insertion_date_time, "
        "last_modify_date_time, resource_key, api_request, request_model, request_status, "
        "request_counter) VALUES (?, ?, 0, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, row.id);
    insert.bind(2, row.employee);
    if (row.lastModify) insert.bind(3, row.lastModify->microsecondsSinceEpoch() / 1'000'000);
    if (row.key) insert.bind(4, *row.key);
    insert.bind(5, apiRequestToStored(row.api));
    insert.bind(6, row.model);
    insert.bind(7, requestStatusToStored(row.status));
    insert.bind(8, row.counter);
    insert.exec();
  }
  std::string filePath(const std::string& company) const {
    return dir.filePath(QString::fromStdString("wdApp" + company + ".sqlite")).toStdString();
  }
  std::optional<DbWaitingRequest> read(int64_t id, const std::string& company = "F1") {
    SQLite::Statement select(LocalDatabaseHandler::getLocalDatabase(company).database(),
                             "SELECT * FROM db_waiting_requests WHERE id = ?");
    select.bind(1, id);
    if (!select.executeStep()) return std::nullopt;
    return DbWaitingRequest::readRow(select);
  }
  // The document keys of the requests the server received, in order.
  std::vector<std::string> sentKeys() const {
    std::vector<std::string> keys;
    for (const auto& request : server.requests()) {
      const std::string path = request.path();
      const auto from = path.find("/documents/") + 11;
      keys.push_back(path.substr(from, path.find('/', from) - from));
    }
    return keys;
  }
  static WaitingRequest waiting(int64_t counter, std::optional<foundation::DateTime> lastModify) {
    return WaitingRequest{.id = 1,
                          .lastModifyDateTime = lastModify,
                          .resourceKey = std::nullopt,
                          .apiRequest = ApiRequest::patchWorkOrderForm,
                          .requestModel = "{}",
                          .requestStatus = RequestStatus::waitingForSend,
                          .requestCounter = counter};
  }

  QTemporaryDir dir;
  test_support::FakeHttpServer server;
  std::map<std::string, FakeResponse> answers;  // by document key; 200 otherwise
  std::vector<int64_t> rowsOfF1AtRequest;       // the queue of F1 as each request arrives
  std::shared_ptr<SorvaneApiClient> client;
  std::vector<std::string> logged;
  std::shared_ptr<test_support::FakeConnectivitySource> source =
      std::make_shared<test_support::FakeConnectivitySource>(ConnectivityResult::wifi);
  std::shared_ptr<test_support::FakeClock> clock = std::make_shared<test_support::FakeClock>(kStart);
  std::unique_ptr<ConnectivityService> service;
};

TEST_F(WaitingRequestsReplay, TheFirstPassRunsAtStartThenEveryTwentySeconds) {
  insert({.id = 1, .model = patchModel("F1", "D1")});
  start();
  EXPECT_FALSE(service->isReplayStarted());
  // The connectivity at start is the first event; the notifier itself never reports a change here.
  finishPass();
  EXPECT_TRUE(service->isReplayStarted());
  EXPECT_EQ(source->listenerCount(), 1u);
  EXPECT_EQ(sentKeys(), std::vector<std::string>{"D1"});
  EXPECT_FALSE(read(1));
  EXPECT_EQ(server.lastRequest().method, "PATCH");

  // Another event starts no second loop.
  source->change(ConnectivityResult::ethernet);
  EXPECT_EQ(clock->pendingDelays(), 1u);

  insert({.id = 2, .model = actionModel("F1", "D2"), .api = ApiRequest::handleEmployeeAction});
  clock->advance(19s);
  EXPECT_EQ(server.requests().size(), 1u);
  clock->advance(1s);
  finishPass();
  EXPECT_EQ(sentKeys(), (std::vector<std::string>{"D1", "D2"}));
  EXPECT_EQ(server.lastRequest().method, "POST");
  EXPECT_FALSE(read(2));
  EXPECT_TRUE(logged.empty());
}

TEST_F(WaitingRequestsReplay, PassesWaitWhileDisconnectedOrNotVerified) {
  insert({.id = 1, .model = patchModel("F1", "D1")});
  client->isVerified = false;
  start();
  source->change(ConnectivityResult::wifi);
  finishPass();
  source->change(ConnectivityResult::none);
  client->isVerified = true;
  nextPass();
  EXPECT_TRUE(server.requests().empty());
  source->change(ConnectivityResult::wifi);
  nextPass();
  EXPECT_EQ(sentKeys(), std::vector<std::string>{"D1"});
}

TEST_F(WaitingRequestsReplay, NoPassOnTheDesktop) {
  ApiInfoHelper::setDesktopOverride(true);
  insert({.id = 1, .model = patchModel("F1", "D1")});
  start();
  source->change(ConnectivityResult::wifi);
  source->change(ConnectivityResult::none);
  source->change(ConnectivityResult::wifi);
  clock->advance(1h);
  QCoreApplication::processEvents();
  EXPECT_FALSE(service->isReplayStarted());
  EXPECT_EQ(clock->pendingDelays(), 0u);
  EXPECT_TRUE(server.requests().empty());
  EXPECT_TRUE(read(1));
}

TEST_F(WaitingRequestsReplay, BackOffGrowsWithTheCounter) {
  start();
  struct Case {
    int64_t counter;
    int64_t secondsAgo;
    bool ready;
  };
  const Case cases[] = {
      {0, 0, true},      {-1, 0, true},    {1, 20, false},     {5, 19, false},    {5, 21, true},
      {6, 299, false},   {6, 301, true},   {10, 300, false},   {11, 900, false},  {15, 901, true},
      {16, 3600, false}, {19, 3601, true}, {20, 86400, false}, {20, 86401, true}, {35, 86399, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(service->_requestReadyToSend(
                  waiting(c.counter, clock->now().addMicroseconds(-c.secondsAgo * 1'000'000))),
              c.ready)
        << "counter " << c.counter << ", " << c.secondsAgo << " s ago";
  }
  EXPECT_TRUE(service->_requestReadyToSend(waiting(20, std::nullopt)));
}

TEST_F(WaitingRequestsReplay, EachResourceKeyKeepsItsOrder) {
  const auto recently = kStart.addMicroseconds(-10'000'000);
  insert({.id = 1, .key = "A", .model = patchModel("F1", "A1"), .counter = 5, .lastModify = recently});
  insert({.id = 2, .key = "A", .model = patchModel("F1", "A2")});
  insert({.id = 3, .key = "B", .model = patchModel("F1", "B1")});
  insert({.id = 4, .key = "B", .model = patchModel("F1", "B2")});
  insert({.id = 5, .key = "C", .model = patchModel("F1", "C1"), .status = RequestStatus::rejectLimitReached});
  insert({.id = 6, .key = "C", .model = patchModel("F1", "C2")});
  insert({.id = 7, .key = "D", .model = patchModel("F1", "D1")});
  insert({.id = 8, .model = patchModel("F1", "N1"), .counter = 5, .lastModify = recently});
  insert({.id = 9, .model = patchModel("F1", "N2")});
  answers.emplace("B1", FakeResponse::json(500, R"({"errorMessage":"down","errorCode":"E42"})"));

  start();
  source->change(ConnectivityResult::wifi);
  finishPass();
  EXPECT_EQ(sentKeys(), (std::vector<std::string>{"B1", "D1", "N2"}));
  EXPECT_EQ(read(3)->requestCounter, 1);
  EXPECT_EQ(read(3)->recentErrorCode, "E42");
  EXPECT_EQ(read(3)->lastModifyDateTime, kStart.toLocal());
  for (const int64_t id : {1, 2, 4, 5, 6, 8}) EXPECT_TRUE(read(id)) << id;
  for (const int64_t id : {7, 9}) EXPECT_FALSE(read(id)) << id;

  // Twenty seconds on, A1 and N1 (changed ten seconds before the start) are ready, and A1 goes before A2;
  // B1 waits for a pause that ends only after this instant.
  answers.clear();
  server.clearRequests();
  nextPass();
  EXPECT_EQ(sentKeys(), (std::vector<std::string>{"A1", "A2", "N1"}));
  server.clearRequests();
  nextPass();
  EXPECT_EQ(sentKeys(), (std::vector<std::string>{"B1", "B2"}));
  // A rejected request holds its key in every pass.
  EXPECT_TRUE(read(6));
  EXPECT_EQ(read(6)->requestCounter, 0);
}

TEST_F(WaitingRequestsReplay, UnauthorisedOrBadGatewayStopsOnlyThatCompany) {
  for (const int status : {401, 502}) {
    SCOPED_TRACE(status);
    answers.clear();
    server.clearRequests();
    rowsOfF1AtRequest.clear();
    clock = std::make_shared<test_support::FakeClock>(kStart);  // the last service's loop keeps the old one
    clock->setAutoAdvance(false);
    for (int i = 1; i <= 5; ++i) insert({.id = i, .model = patchModel("F1", "F1-" + std::to_string(i))});
    insert({.id = 1, .model = patchModel("F2", "F2-1")}, "F2");
    answers.emplace("F1-2", FakeResponse::json(status, R"({"errorMessage":"no","errorCode":"E9"})"));

    start();
    source->change(ConnectivityResult::wifi);
    finishPass();
    EXPECT_EQ(sentKeys(), (std::vector<std::string>{"F1-1", "F1-2", "F2-1"}));
    // A delivered request is deleted before the next one is sent.
    EXPECT_EQ(rowsOfF1AtRequest, (std::vector<int64_t>{5, 4, 4}));
    EXPECT_FALSE(read(1));
    for (int id = 2; id <= 5; ++id) {
      ASSERT_TRUE(read(id));
      EXPECT_EQ(read(id)->requestCounter, 0);
      EXPECT_FALSE(read(id)->lastModifyDateTime);
    }
    EXPECT_FALSE(read(1, "F2"));

    service.reset();
    LocalDatabaseHandler::getLocalDatabase("F1").database().exec("DELETE FROM db_waiting_requests");
  }
}

TEST_F(WaitingRequestsReplay, BadStoredRequestsAreCountedAndTheQueueGoesOn) {
  const auto longAgo = kStart.addMicroseconds(-2LL * 86400 * 1'000'000);
  insert({.id = 1, .key = "K", .model = "not json", .counter = 20, .lastModify = longAgo});
  insert({.id = 2, .key = "K", .model = patchModel("F1", "K2")});
  insert({.id = 3, .model = R"({"company":"F1"})", .api = ApiRequest::handleEmployeeAction});
  insert({.id = 4, .model = patchModel("F1", "P1")});
  insert({.id = 5, .model = patchModel("F1", "P2")});
  insert({.id = 6, .model = patchModel("F1", "P3")});
  answers.emplace("P2", FakeResponse::text(500, "plain failure"));

  start();
  source->change(ConnectivityResult::wifi);
  finishPass();
  EXPECT_EQ(sentKeys(), (std::vector<std::string>{"P1", "P2", "P3"}));
  EXPECT_FALSE(read(4));
  EXPECT_FALSE(read(6));

  // The undecodable request reached the limit: it and its key are rejected.
  EXPECT_EQ(read(1)->requestCounter, 21);
  EXPECT_EQ(read(1)->requestStatus, RequestStatus::rejectLimitReached);
  EXPECT_EQ(read(1)->recentErrorCode, std::string(ConnectivityService::notSendableErrorCode));
  EXPECT_EQ(read(2)->requestStatus, RequestStatus::rejectLimitReached);
  EXPECT_EQ(read(3)->requestCounter, 1);
  EXPECT_EQ(read(3)->recentErrorCode, std::string(ConnectivityService::notSendableErrorCode));
  EXPECT_EQ(read(5)->requestCounter, 1);
  EXPECT_EQ(read(5)->recentErrorCode, std::string(ConnectivityService::unreadableAnswerErrorCode));
  EXPECT_EQ(logged, (std::vector<std::string>{
                        "sendWaitingRequests requestId:1 company:F1 request cannot be sent",
                        "sendWaitingRequests requestId:3 company:F1 request cannot be sent",
                        "sendWaitingRequests requestId:5 company:F1 failure without an error body",
                    }));

  // The loop goes on: the failed ones come again after their pause.
  answers.clear();
  server.clearRequests();
  nextPass();
  EXPECT_TRUE(server.requests().empty());  // twenty seconds are not yet past the pause
  nextPass();
  EXPECT_EQ(sentKeys(), std::vector<std::string>{"P2"});
  EXPECT_FALSE(read(5));
  EXPECT_EQ(read(3)->requestCounter, 2);
}

// One row that cannot be read stops nothing: the others are sent, it stays in the queue, logged once.
TEST_F(WaitingRequestsReplay, AnUnreadableRowIsLeftAndTheOthersAreSent) {
  insert({.id = 1, .key = "K", .model = patchModel("F1", "D1")});
  insert({.id = 2, .key = "K", .model = patchModel("F1", "D2")});
  insert({.id = 3, .key = "K", .model = patchModel("F1", "D3")});
  insert({.id = 4, .model = patchModel("F1", "D4")});
  LocalDatabaseHandler::getLocalDatabase("F1").database().exec(
      "UPDATE db_waiting_requests SET api_request = 7 WHERE id = 2");
  const auto remainingIds = [] {
    std::vector<int64_t> ids;
    SQLite::Statement select(LocalDatabaseHandler::getLocalDatabase("F1").database(),
                             "SELECT id FROM db_waiting_requests ORDER BY id");
    while (select.executeStep()) ids.push_back(select.getColumn(0).getInt64());
    return ids;
  };

  start();
  finishPass();
  EXPECT_EQ(sentKeys(), (std::vector<std::string>{"D1", "D3", "D4"}));
  EXPECT_EQ(remainingIds(), std::vector<int64_t>{2});
  nextPass();
  EXPECT_EQ(server.requests().size(), 3u);
  EXPECT_EQ(remainingIds(), std::vector<int64_t>{2});
  EXPECT_EQ(logged, std::vector<std::string>{
                        "getWaitingRequestsList company:F1 employee: skipped unreadable row id:2"});
}

// The delete after a delivered request meets another connection's lock for longer than the busy time: the
// company sends nothing more in that pass, and the request is not sent again; the next pass deletes it before
// it sends anything.
TEST_F(WaitingRequestsReplay, ADeliveredRequestWhoseDeleteMeetsALockIsNeverSentAgain) {
  insert({.id = 1, .model = patchModel("F1", "D1")});
  insert({.id = 2, .key = "K", .model = patchModel("F1", "D2")});
  std::optional<SQLite::Database> holder;
  server.setHandler([&](const test_support::RecordedRequest&) {
    rowsOfF1AtRequest.push_back(LocalDatabaseHandler::getLocalDatabase("F1").database()
                                    .execAndGet("SELECT COUNT(*) FROM db_waiting_requests")
                                    .getInt64());
    // Taken with the first answer and held through the pass.
    if (!holder) {
      holder.emplace(filePath("F1"), SQLite::OPEN_READWRITE);
      holder->exec("BEGIN IMMEDIATE");
    }
    return FakeResponse::json(200, "{}");
  });

  start();
  finishPass();
  EXPECT_EQ(sentKeys(), std::vector<std::string>{"D1"});
  EXPECT_TRUE(read(1));
  EXPECT_TRUE(read(2));
  EXPECT_EQ(logged,
            std::vector<std::string>{"deleteRequest requestId:1 company:F1 exception deleting from db"});

  holder->exec("COMMIT");
  insert({.id = 3, .key = "K", .model = patchModel("F1", "D3")});
  nextPass();
  EXPECT_EQ(sentKeys(), (std::vector<std::string>{"D1", "D2", "D3"}));
  // The delivered row was gone before D2 went out, and D2 before D3.
  EXPECT_EQ(rowsOfF1AtRequest, (std::vector<int64_t>{2, 2, 1}));
  EXPECT_FALSE(read(1));
  EXPECT_FALSE(read(2));
  EXPECT_FALSE(read(3));
}

// Records as one sequence each lock wait that a statement of a company's connection begins ("W") and, for
// each, the turn of the event loop after it ("T"). While it lives the waits fail at once: only the order
// matters here, so that no machine's speed decides the outcome.
class LockWaits {
 public:
  explicit LockWaits(std::vector<std::string> companies) : _companies(std::move(companies)) {
    for (const std::string& company : _companies) {
      sqlite3_busy_handler(LocalDatabaseHandler::getLocalDatabase(company).database().getHandle(), &onBusy, this);
    }
  }
  ~LockWaits() {
    // The usual lock wait again.
    for (const std::string& company : _companies) {
      LocalDatabase& database = LocalDatabaseHandler::getLocalDatabase(company);
      database.setLockWait(database.lockWait());
    }
  }
  LockWaits(const LockWaits&) = delete;
  LockWaits& operator=(const LockWaits&) = delete;

  const std::string& sequence() const { return _sequence; }
  std::size_t count() const { return static_cast<std::size_t>(std::ranges::count(_sequence, 'W')); }

 private:
  static int onBusy(void* self, int) {
    auto* waits = static_cast<LockWaits*>(self);
    waits->_sequence += 'W';
    QMetaObject::invokeMethod(&waits->_context, [waits] { waits->_sequence += 'T'; }, Qt::QueuedConnection);
    return 0;
  }

  std::vector<std::string> _companies;
  std::string _sequence;
  QObject _context;
};

// Forty delivered requests of two companies whose deletes meet another program's read transaction for longer
// than a statement's lock wait, all through the run: each company stops sending at its first delivered
// request whose delete fails, so one per company is remembered, and the passes after it wait for one lock per
// company, each on a turn of the event loop of its own. The lock outlasts the end: the next run sends the remembered ones
// again, and only they go out twice.
TEST_F(WaitingRequestsReplay, UnderALockAtMostOneDeliveredRequestPerCompanyIsRememberedAndGoesAgain) {
  constexpr int kRowsPerCompany = 20;
  const std::vector<std::pair<std::string, std::string>> companies = {{"F1", "D"}, {"F2", "E"}};
  std::vector<std::unique_ptr<SQLite::Database>> readers;
  for (const auto& [company, keyPrefix] : companies) {
    for (int id = 1; id <= kRowsPerCompany; ++id)
      insert({.id = id, .model = patchModel(company, keyPrefix + std::to_string(id))}, company);
    readers.push_back(std::make_unique<SQLite::Database>(filePath(company), SQLite::OPEN_READONLY));
    readers.back()->exec("BEGIN");
    EXPECT_EQ(readers.back()->execAndGet("SELECT COUNT(*) FROM db_waiting_requests").getInt(),
              kRowsPerCompany);
  }
  {
    const LockWaits waits({"F1", "F2"});
    start();
    finishPass();
    nextPass();
    nextPass();
    EXPECT_EQ(waits.count(), 6u) << waits.sequence();
    EXPECT_EQ(waits.sequence().find("WW"), std::string::npos) << waits.sequence();
  }
  EXPECT_EQ(sentKeys(), (std::vector<std::string>{"D1", "E1"}));

  // The program ends while the lock is still held.
  service->deleteDeliveredRequestsNow(LazyConnection::defaultBusyTimeout);
  for (auto& reader : readers) reader->exec("COMMIT");
  service.reset();
  clock = std::make_shared<test_support::FakeClock>(kStart);  // the last service's loop keeps the old one
  clock->setAutoAdvance(false);
  start();
  finishPass();
  std::map<std::string, int> timesSent;
  for (const std::string& key : sentKeys()) ++timesSent[key];
  EXPECT_EQ(timesSent.size(), 2u * kRowsPerCompany);
  std::vector<std::string> sentTwice;
  for (const auto& [key, times] : timesSent) {
    if (times > 1) sentTwice.push_back(key);
  }
  EXPECT_EQ(sentTwice, (std::vector<std::string>{"D1", "E1"}));
  for (const auto& [company, keyPrefix] : companies) {
    EXPECT_EQ(LocalDatabaseHandler::getLocalDatabase(company)
                  .database()
                  .execAndGet("SELECT COUNT(*) FROM db_waiting_requests")
                  .getInt(),
              0)
        << company;
  }
}

// Ten stored requests that cannot be sent, while another program's read transaction keeps their failures from
// being recorded: the company's walk ends at the first failure that cannot be recorded, so no lock wait
// follows another without a turn of the event loop between them. The rows stay as they were and each failure reaches the
// program's log once; once the lock is gone they are counted and then left for their pause.
TEST_F(WaitingRequestsReplay, RequestsThatCannotBeSentNeverHoldTheEventLoopForOneLockWaitAfterAnother) {
  constexpr int kRows = 10;
  for (int id = 1; id <= kRows; ++id) insert({.id = id, .model = "not json"});
  client->onErrorLog = errorLogWritingEachFailureOnce();
  test_support::CapturedWarnings warnings("wd.pelmor_connection");
  SQLite::Database reader(filePath("F1"), SQLite::OPEN_READONLY);
  reader.exec("BEGIN");
  EXPECT_EQ(reader.execAndGet("SELECT COUNT(*) FROM db_waiting_requests").getInt(), kRows);
  {
    const LockWaits waits({"F1"});
    start();
    finishPass();
    nextPass();
    EXPECT_EQ(waits.count(), 2u) << waits.sequence();
    EXPECT_EQ(waits.sequence().find("WW"), std::string::npos) << waits.sequence();
  }
  reader.exec("COMMIT");
  for (int id = 1; id <= kRows; ++id) EXPECT_EQ(read(id)->requestCounter, 0) << id;
  EXPECT_EQ(warnings.containing("requestId:1 company:F1 request cannot be sent"), 1u);

  nextPass();
  nextPass();  // within their pause
  for (int id = 1; id <= kRows; ++id) {
    EXPECT_EQ(read(id)->requestCounter, 1) << id;
    EXPECT_EQ(read(id)->recentErrorCode, std::string(ConnectivityService::notSendableErrorCode)) << id;
  }
  EXPECT_EQ(warnings.containing("request cannot be sent"), static_cast<std::size_t>(kRows));
  EXPECT_TRUE(server.requests().empty());
}

// A delivered request whose delete met another program's lock all through the run, and the company's request
// after it, never sent while the lock lasts: at the end the delete waits longer for the lock, and after a
// restart only the request never sent goes out. A lock that outlasts that wait too leaves the delivered one
// to the next run, which sends it once more.
TEST_F(WaitingRequestsReplay, DeliveredRequestsAreDeletedAtTheEndAndNotSentAgainAfterARestart) {
  struct Case {
    const char* name;
    bool lockEndsDuringTheWait;
    std::vector<std::string> sentByTheNextRun;
  };
  const std::vector<Case> cases = {
      {"lock ends during the wait at the end", true, {"D2"}},
      {"lock outlasts the wait at the end", false, {"D1", "D2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.clearRequests();
    clock = std::make_shared<test_support::FakeClock>(kStart);  // the last service's loop keeps the old one
    clock->setAutoAdvance(false);
    insert({.id = 1, .model = patchModel("F1", "D1")});
    insert({.id = 2, .key = "K", .model = patchModel("F1", "D2")});
    SQLite::Database reader(filePath("F1"), SQLite::OPEN_READONLY);
    reader.exec("BEGIN");
    EXPECT_EQ(reader.execAndGet("SELECT COUNT(*) FROM db_waiting_requests").getInt(), 2);

    start();
    finishPass();
    nextPass();
    ASSERT_EQ(sentKeys(), std::vector<std::string>{"D1"});
    ASSERT_TRUE(read(1));
    ASSERT_TRUE(read(2));

    // The program ends.
    if (c.lockEndsDuringTheWait) {
      // Held for longer than a statement waits while the window is shown.
      std::thread other([&reader] {
        std::this_thread::sleep_for(4 * LazyConnection::defaultBusyTimeout);
        reader.exec("COMMIT");
      });
      service->deleteDeliveredRequestsNow(30s);
      other.join();
    } else {
      service->deleteDeliveredRequestsNow(LazyConnection::defaultBusyTimeout);
      reader.exec("COMMIT");
    }
    EXPECT_EQ(LocalDatabaseHandler::getLocalDatabase("F1").lockWait(), LazyConnection::defaultBusyTimeout);
    service.reset();

    server.clearRequests();
    start();
    finishPass();
    EXPECT_EQ(sentKeys(), c.sentByTheNextRun);
    EXPECT_FALSE(read(1));
    EXPECT_FALSE(read(2));
    service.reset();
  }
}

// Another connection holds the database through a pass: its statement gives up after the busy time of the
// pass's connection, so the event loop stops no longer than that (no two lock waits share a turn, see
// above); the waiting request goes out once the lock is gone.
TEST_F(WaitingRequestsReplay, ALockHeldByAnotherConnectionNeverStopsTheEventLoopLong) {
  insert({.id = 1, .model = patchModel("F1", "D1")});
  SQLite::Database holder(filePath("F1"), SQLite::OPEN_READWRITE);
  holder.exec("BEGIN EXCLUSIVE");
  start();
  finishPass();
  EXPECT_TRUE(server.requests().empty());
  EXPECT_EQ(logged,
            std::vector<std::string>{"getWaitingRequestsList company:F1 employee: exception when reading from db"});

  holder.exec("COMMIT");
  // The old five seconds would show here.
  SQLite::Database& database = LocalDatabaseHandler::getLocalDatabase("F1").database();
  EXPECT_EQ(database.execAndGet("PRAGMA busy_timeout").getInt(), 250);
  nextPass();
  EXPECT_EQ(sentKeys(), std::vector<std::string>{"D1"});
  EXPECT_FALSE(read(1));
}

// A file at version 1 or 2 that lacks one of the tables: the table is made at the first open, the others
// keep their rows, and the waiting rows are sent.
TEST_F(WaitingRequestsReplay, AFileMissingATableIsCompletedAndItsWaitingRowsSent) {
  const std::vector<std::shared_ptr<DbTable>> schema = {
      std::make_shared<DbItemsTable>(), std::make_shared<DbDocumentsTable>(),
      std::make_shared<DbWorkOrderFormTable>(), std::make_shared<DbWaitingRequestsTable>()};
  std::vector<std::string> companies;
  std::vector<std::string> withRows;
  for (const int version : {1, 2}) {
    for (const auto& missing : schema) {
      const std::string company = "V" + std::to_string(version) + "-" + missing->sqlName();
      companies.push_back(company);
      SQLite::Database db(filePath(company), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
      for (const auto& table : schema) {
        if (table != missing) db.exec(table->createStatement());
      }
      if (version == 1 && missing->sqlName() != "db_documents") {
        db.exec("ALTER TABLE db_documents DROP COLUMN folder");
        db.exec("ALTER TABLE db_documents DROP COLUMN creator_employee_key");
      }
      if (missing->sqlName() != "db_items") db.exec("INSERT INTO db_items (key) VALUES ('kept')");
      if (missing->sqlName() != "db_waiting_requests") {
        SQLite::Statement row(db,
                              "INSERT INTO db_waiting_requests (id, employee, insertion_date_time, api_request, "
                              "request_model, request_status, request_counter) VALUES (1, '', 0, 0, ?, 0, 0)");
        row.bind(1, patchModel(company, company));
        row.exec();
        withRows.push_back(company);
      }
      db.exec("PRAGMA user_version = " + std::to_string(version));
      LocalDatabaseHandler::getLocalDatabase(company);  // registered, not opened
    }
  }

  start();
  finishPass();
  EXPECT_EQ(sentKeys(), withRows);
  EXPECT_TRUE(logged.empty()) << logged.front();
  for (const std::string& company : companies) {
    SCOPED_TRACE(company);
    SQLite::Database db(filePath(company));
    EXPECT_EQ(db.execAndGet("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name LIKE 'db_%'").getInt(),
              4);
    EXPECT_EQ(db.execAndGet("SELECT COUNT(*) FROM db_waiting_requests").getInt(), 0);
    EXPECT_EQ(db.execAndGet("PRAGMA user_version").getInt(), 2);
    if (company.ends_with("db_items")) continue;
    EXPECT_EQ(db.execAndGet("SELECT key FROM db_items").getString(), "kept");
  }
}

// A file that cannot be used as a database: the passes go on with the other companies, and the program's
// error log names it once, not once per pass.
TEST_F(WaitingRequestsReplay, ADatabaseThatCannotBeUsedIsReportedOnceInTheLog) {
  {
    QFile file(QString::fromStdString(filePath("Bad")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
  }
  LocalDatabaseHandler::getLocalDatabase("Bad");
  insert({.id = 1, .model = patchModel("F1", "D1")});
  client->onErrorLog = errorLogWritingEachFailureOnce();
  test_support::CapturedWarnings warnings("wd.pelmor_connection");

  start();
  finishPass();
  nextPass();
  nextPass();
  EXPECT_EQ(sentKeys(), std::vector<std::string>{"D1"});
  EXPECT_EQ(warnings.containing("company:Bad"), 1u);
}

}  // namespace
}  // namespace pelmor_connection
