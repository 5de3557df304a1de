// The queue of waiting requests in a company's offline database: listing, deleting, counting failed
// attempts and rejecting a whole resource key.

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/run_sync.h"
#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/i_api_exception.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"
#include "pelmor_connection/data_accessor/waiting_requests_data_accessor.h"
#include "pelmor_connection/local_database/waiting_requests_test_support.h"
#include "pelmor_connection/src/local_database_source/local_database_definitions/local_database_accessor.h"
#include "pelmor_connection/src/local_database_source/local_database_definitions/tables_definitions/db_waiting_request.h"
#include "pelmor_connection/src/local_database_source/local_database_handlers/local_database_waiting_requests_handler.h"
#include "support/fake_clock.h"

namespace pelmor_connection {
namespace {

// Every inserted row is dated kStart or kStart + 1, while the fake clock stands at kStart + 100
// seconds plus 750 ms, so a rewritten date always differs from the original.
constexpr int64_t kStart = 1'700'000'000;  // seconds; rows are written before the clock's time

class WaitingRequestsQueue : public ::testing::Test {
 protected:
  // logged receives the error-log texts of the queue operations, as the expectations below compare
  // them.
  void SetUp() override { waiting_requests_tests::registerQueueServices(dir, logged); }
  void TearDown() override { foundation::ServiceLocator::instance().reset(); }

  SQLite::Database& db(const std::string& company = "Muster") {
    return LocalDatabaseHandler::getLocalDatabase(company).database();
  }

  // employee defaults to the empty string, not NULL. A nullopt optional leaves its column unbound,
  // which SQLite stores as NULL.
  struct Row {
    int64_t id;
    std::optional<std::string> employee = "";
    std::optional<std::string> key;
    RequestStatus status = RequestStatus::waitingForSend;
    int64_t counter = 0;
    std::optional<std::string> errorCode;
  };
  // api_request is fixed at 1 and request_model at {}. Insertion is dated kStart and last
  // modification kStart + 1.
  void insert(const Row& row, const std::string& company = "Muster") {
    SQLite::Statement insert(
        db(company),
        "INSERT INTO db_waiting_requests (id, employee, insertion_date_time, "
        "last_modify_date_time, resource_key, api_request, request_model, request_status, "
        "request_counter, recent_error_code) VALUES (?, ?, ?, ?, ?, 1, '{}', ?, ?, ?)");
    insert.bind(1, row.id);
    if (row.employee) insert.bind(2, *row.employee);
    insert.bind(3, kStart);
    insert.bind(4, kStart + 1);
    if (row.key) insert.bind(5, *row.key);
    insert.bind(6, requestStatusToStored(row.status));
    insert.bind(7, row.counter);
    if (row.errorCode) insert.bind(8, *row.errorCode);
    insert.exec();
  }
  // Reads the whole row back through the table's own reader; nullopt once the row is gone.
  std::optional<DbWaitingRequest> read(int64_t id) {
    SQLite::Statement select(db(), "SELECT * FROM db_waiting_requests WHERE id = ?");
    select.bind(1, id);
    if (!select.executeStep()) return std::nullopt;
    return DbWaitingRequest::readRow(select);
  }
  // Reports a failed send of row id with status 500 and the given response body. runSync lets any
  // failure of the handler propagate.
  void fail(int64_t id, std::optional<std::string> message) {
    foundation::runSync(handler.handleFailedRequest(
        "Muster", id, IApiException(wd_api_v1::ApiException(500, std::move(message)))));
  }
  // The clock's time as the table stores it: whole seconds, local.
  foundation::DateTime storedNow() const {
    // Integer division drops the sub-second part: the clock's (kStart + 100) s + 750 ms becomes
    // (kStart + 100) * 1000 ms, the value the table stores for now.
    return foundation::DateTime::fromMillisecondsSinceEpoch(clock->now().microsecondsSinceEpoch() /
                                                            1'000'000 * 1000);
  }

  QTemporaryDir dir;
  std::vector<std::string> logged;
  std::shared_ptr<test_support::FakeClock> clock = std::make_shared<test_support::FakeClock>(
      foundation::DateTime::fromMillisecondsSinceEpoch((kStart + 100) * 1000 + 750, true));
  // The handler reads the same fake clock, so the dates it writes can be predicted.
  LocalDatabaseWaitingRequestsHandler handler{clock};
};

TEST_F(WaitingRequestsQueue, ListAnswersOneEmployeesRowsByIdAndOnlyThem) {
  // E owns rows 7, 3 and 5 with different statuses, keys and counters; F, the empty employee and
  // NULL own the rest.
  insert({.id = 7, .employee = "E"});
  insert({.id = 3, .employee = "E", .status = RequestStatus::rejectLimitReached});
  insert({.id = 5, .employee = "E", .key = "K", .counter = 4});
  insert({.id = 4, .employee = "F"});
  insert({.id = 6, .employee = ""});
  insert({.id = 8, .employee = std::nullopt});

  WaitingRequestsDataAccessor accessor(std::make_shared<LocalDatabaseWaitingRequestsHandler>(clock));
  const auto list = foundation::runSync(accessor.getWaitingRequestsList("Muster", "E"));
  ASSERT_EQ(list.size(), 3u);
  // Rows come back in ascending id, not insertion order, whatever their status.
  EXPECT_EQ(list[0].id, 3);
  EXPECT_EQ(list[0].requestStatus, RequestStatus::rejectLimitReached);
  EXPECT_EQ(list[1].id, 5);
  EXPECT_EQ(list[1].resourceKey, "K");
  EXPECT_EQ(list[1].requestCounter, 4);
  EXPECT_EQ(list[1].apiRequest, ApiRequest::handleEmployeeAction);
  // The stored seconds kStart + 1 are read back as milliseconds.
  EXPECT_EQ(list[1].lastModifyDateTime,
            foundation::DateTime::fromMillisecondsSinceEpoch((kStart + 1) * 1000));
  EXPECT_EQ(list[2].id, 7);

  // The empty employee matches only the row holding the empty string.
  const auto empty = foundation::runSync(handler.getWaitingRequestsList("Muster", ""));
  ASSERT_EQ(empty.size(), 1u);  // the NULL employee never matches
  EXPECT_EQ(empty[0].id, 6);
}

// A row that cannot be read is left out of the list and left in the table; it is logged once, and the
// employee's other rows are still listed. The file of "Loose" lacks the NOT NULL constraints, as a damaged
// or foreign file may.
TEST_F(WaitingRequestsQueue, AnUnreadableRowIsSkippedLoggedOnceAndKept) {
  {
    // Built by hand at version 2 with the same columns, so the bad values below can be stored.
    SQLite::Database loose(QDir(dir.path()).filePath("wdAppLoose.sqlite").toStdString(),
                           SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    loose.exec("CREATE TABLE db_waiting_requests (id INTEGER PRIMARY KEY AUTOINCREMENT, employee TEXT, "
               "insertion_date_time INTEGER, last_modify_date_time INTEGER, resource_key TEXT, "
               "api_request INTEGER, request_model TEXT, request_status INTEGER, request_counter INTEGER, "
               "recent_error_code TEXT)");
    loose.exec("PRAGMA user_version = 2");
    // Values follow the INSERT's column list, where api_request comes before
    // last_modify_date_time: row 2's 7 is the api_request and row 5's 5 the request_status.
    const char* rows[] = {
        "(1, 'E', 0, 1, 0, '{}', 0, 0)",     // readable
        "(2, 'E', 0, 7, 0, '{}', 0, 0)",     // no such api_request
        "(3, 'E', 0, 0, 0, NULL, 0, 0)",     // NULL request_model
        "(4, 'E', NULL, 0, 0, '{}', 0, 0)",  // NULL insertion_date_time
        "(5, 'E', 0, 0, 0, '{}', 5, 0)",     // no such request_status
        "(6, 'E', 0, 0, 0, '{}', 0, NULL)",  // NULL request_counter
        "(7, 'E', 0, 0, 0, '{}', 1, 3)",     // readable
    };
    for (const char* row : rows) {
      loose.exec(std::string("INSERT INTO db_waiting_requests (id, employee, insertion_date_time, api_request, "
                             "last_modify_date_time, request_model, request_status, request_counter) VALUES ") +
                 row);
    }
  }
  // Listing twice proves each bad row is logged only the first time it is met.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    const auto list = foundation::runSync(handler.getWaitingRequestsList("Loose", "E"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, 1);
    EXPECT_EQ(list[0].apiRequest, ApiRequest::handleEmployeeAction);
    EXPECT_EQ(list[1].id, 7);
    EXPECT_EQ(list[1].requestCounter, 3);
  }
  std::vector<std::string> expected;
  for (const int id : {2, 3, 4, 5, 6}) {
    expected.push_back("getWaitingRequestsList company:Loose employee:E skipped unreadable row id:" +
                       std::to_string(id));
  }
  EXPECT_EQ(logged, expected);
  // All seven rows remain, the five unreadable ones included.
  EXPECT_EQ(db("Loose").execAndGet("SELECT COUNT(*) FROM db_waiting_requests").getInt(), 7);
}

TEST_F(WaitingRequestsQueue, DeletingTwiceSucceedsBothTimes) {
  insert({.id = 1});
  insert({.id = 2});
  foundation::runSync(handler.deleteRequest("Muster", 1));
  // The second delete finds no row and still succeeds without logging.
  foundation::runSync(handler.deleteRequest("Muster", 1));
  EXPECT_FALSE(read(1));
  EXPECT_TRUE(read(2));
  EXPECT_TRUE(logged.empty());
}

TEST_F(WaitingRequestsQueue, TheTwentyFirstFailureRejectsTheWholeKey) {
  struct Case {
    int64_t counter;
    RequestStatus expected;
  };
  // counter is the count before this failure. 0 and 19 rise to 1 and 20 and stay waiting, while 20
  // rises to 21 and rejects, hence the twenty-first failure.
  for (const Case c : {Case{0, RequestStatus::waitingForSend}, Case{19, RequestStatus::waitingForSend},
                       Case{20, RequestStatus::rejectLimitReached}}) {
    SCOPED_TRACE(c.counter);
    db().exec("DELETE FROM db_waiting_requests");
    insert({.id = 1, .employee = "E", .key = "K", .counter = c.counter});
    // Same key, other employee: on rejection only its status and last modification change, never
    // its counter or error code.
    insert({.id = 2, .employee = "Other", .key = "K", .counter = 3, .errorCode = "X"});
    // A row with another key is never touched.
    insert({.id = 3, .employee = "E", .key = "L"});
    fail(1, R"({"errorMessage":"m","errorCode":"E42"})");

    const auto failed = read(1);
    EXPECT_EQ(failed->requestCounter, c.counter + 1);
    EXPECT_EQ(failed->requestStatus, c.expected);
    EXPECT_EQ(failed->recentErrorCode, "E42");
    // The failed row is stamped with the clock's time in whole stored seconds.
    EXPECT_EQ(failed->lastModifyDateTime, storedNow());
    EXPECT_EQ(failed->employee, "E");  // never written by the update
    EXPECT_EQ(failed->insertionDateTime, foundation::DateTime::fromMillisecondsSinceEpoch(kStart * 1000));

    const auto sameKey = read(2);
    EXPECT_EQ(sameKey->requestStatus, c.expected);
    EXPECT_EQ(sameKey->requestCounter, 3);
    EXPECT_EQ(sameKey->recentErrorCode, "X");
    EXPECT_EQ(sameKey->employee, "Other");
    EXPECT_EQ(sameKey->lastModifyDateTime,
              c.expected == RequestStatus::rejectLimitReached
                  ? storedNow()
                  : foundation::DateTime::fromMillisecondsSinceEpoch((kStart + 1) * 1000));
    EXPECT_EQ(read(3)->requestStatus, RequestStatus::waitingForSend);
  }
  EXPECT_TRUE(logged.empty());
}

TEST_F(WaitingRequestsQueue, WithoutAKeyOnlyTheRowItselfIsRejected) {
  // Counter 20 and no resource key, so the rejection stays on the row itself.
  insert({.id = 1, .counter = 20});
  insert({.id = 2});
  fail(1, std::nullopt);
  EXPECT_EQ(read(1)->requestStatus, RequestStatus::rejectLimitReached);
  EXPECT_EQ(read(2)->requestStatus, RequestStatus::waitingForSend);
}

TEST_F(WaitingRequestsQueue, TheErrorCodeOfTheBodyIsKeptOnlyWhenThereIsOne) {
  struct Case {
    std::optional<std::string> message;
    std::optional<std::string> stored;
  };
  // Only a text errorCode in the body replaces the stored code; a missing or null code, or no
  // body, keeps OLD. The counter rises from 2 to 3 in every case.
  const Case cases[] = {
      {R"({"errorMessage":"m","errorCode":"E42"})", "E42"},
      {R"({"errorMessage":"m"})", "OLD"},
      {R"({"errorMessage":"m","errorCode":null})", "OLD"},
      {std::nullopt, "OLD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message.value_or("<absent>"));
    db().exec("DELETE FROM db_waiting_requests");
    insert({.id = 1, .counter = 2, .errorCode = "OLD"});
    fail(1, c.message);
    EXPECT_EQ(read(1)->recentErrorCode, c.stored);
    EXPECT_EQ(read(1)->requestCounter, 3);
  }
}

TEST_F(WaitingRequestsQueue, AnUnreadableMessageOrAMissingRowChangesNothing) {
  const std::string readText =
      "handleFailedRequest requestId:1 company:Muster exception when reading from db";
  struct Case {
    int64_t id;
    std::string message;
    std::string text;
  };
  // Bodies that are not a JSON object with a text errorMessage fail as a read error, and id 99 has
  // no row at all.
  const Case cases[] = {
      {1, "", readText},
      {1, "plain text", readText},
      {1, "[]", readText},
      {1, "{}", readText},
      {1, R"({"errorMessage":5,"errorCode":"E1"})", readText},
      {99, R"({"errorMessage":"m","errorCode":"E1"})",
       "handleFailedRequest requestId:99 company:Muster exception when reading from db"},
  };
  insert({.id = 1, .counter = 4, .errorCode = "OLD"});
  const auto before = read(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    logged.clear();
    try {
      fail(c.id, c.message);
      ADD_FAILURE() << "nothing raised";
    } catch (const IApiException& e) {
      EXPECT_EQ(e.apiException().code(), 0);
      EXPECT_FALSE(e.messageText().has_value());
    }
    EXPECT_EQ(logged, std::vector<std::string>{c.text});
    // Row 1 is unchanged, counter and error code included.
    EXPECT_EQ(read(1), before);
  }
}

TEST_F(WaitingRequestsQueue, DatabaseFailuresAreLoggedWithTheOperationsText) {
  // A company text with a slash gets no database file.
  const std::string bad = "a/b";
  // True only when the task fails with an IApiException of code zero; a task that succeeds gives
  // false.
  const auto failsWithCodeZero = [](auto task) {
    try {
      foundation::runSync(std::move(task));
    } catch (const IApiException& e) {
      return e.apiException().code() == 0;
    }
    return false;
  };
  EXPECT_TRUE(failsWithCodeZero(handler.getWaitingRequestsList(bad, "E")));
  EXPECT_TRUE(failsWithCodeZero(handler.deleteRequest(bad, 4)));
  EXPECT_TRUE(failsWithCodeZero(handler.handleFailedRequest(bad, 4, IApiException::localDatabase())));
  EXPECT_TRUE(failsWithCodeZero(handler.changeStatusesForGivenKey(bad, "K")));
  // Each operation logs its own text naming the company; deleteRequest says deleting, the others
  // say reading.
  EXPECT_EQ(logged, (std::vector<std::string>{
                        "getWaitingRequestsList company:a/b employee:E exception when reading from db",
                        "deleteRequest requestId:4 company:a/b exception deleting from db",
                        "handleFailedRequest requestId:4 company:a/b exception when reading from db",
                        "changeStatusesForGivenKey key:K company:a/b exception when reading from db",
                    }));
}

TEST_F(WaitingRequestsQueue, ARejectionThatFailsIsLoggedByBothOperations) {
  // Row 1 is at the limit and shares key K with row 2.
  insert({.id = 1, .key = "K", .counter = 20});
  insert({.id = 2, .key = "K"});
  // Row 2 can no longer be read: the key's read step fails after row 1 was updated.
  db().exec("UPDATE db_waiting_requests SET api_request = 7 WHERE id = 2");
  // The key-wide rejection fails on row 2, and handleFailedRequest fails with it.
  EXPECT_THROW(fail(1, std::nullopt), IApiException);
  EXPECT_EQ(logged, (std::vector<std::string>{
                        "changeStatusesForGivenKey key:K company:Muster exception when reading from db",
                        "handleFailedRequest requestId:1 company:Muster exception when updating db",
                    }));
  // Row 1's own update stays written though the call failed: counter 21 and rejected.
  EXPECT_EQ(read(1)->requestCounter, 21);
  EXPECT_EQ(read(1)->requestStatus, RequestStatus::rejectLimitReached);
}

TEST(DbWaitingRequestTest, TextAndJsonForms) {
  // lastModifyDateTime and recentErrorCode are left unset and appear as null in both forms.
  const DbWaitingRequest row{
      .id = 3,
      .employee = "E",
      .insertionDateTime = foundation::DateTime::fromMillisecondsSinceEpoch(5000, true),
      .resourceKey = "K",
      .apiRequest = ApiRequest::handleEmployeeAction,
      .requestModel = "{}",
      .requestStatus = RequestStatus::rejectLimitReached,
      .requestCounter = 21};
  // 5000 ms since the epoch in UTC prints as 00:00:05.000Z, and enums print with their type name.
  EXPECT_EQ(row.toString(),
            "DbWaitingRequest(id: 3, employee: E, insertionDateTime: 1970-01-01 00:00:05.000Z, "
            "lastModifyDateTime: null, resourceKey: K, apiRequest: ApiRequest.handleEmployeeAction, "
            "requestModel: {}, requestStatus: RequestStatus.rejectLimitReached, requestCounter: 21, "
            "recentErrorCode: null)");
  // In JSON the dates are milliseconds and both enums are their numbers.
  EXPECT_EQ(
      foundation::toJsonText(row.toJson()),
      R"({"id":3,"employee":"E","insertionDateTime":5000,"lastModifyDateTime":null,"resourceKey":"K",)"
      R"("apiRequest":1,"requestModel":"{}","requestStatus":1,"requestCounter":21,"recentErrorCode":null})");
  DbWaitingRequest other = row;
  EXPECT_EQ(other, row);
  EXPECT_EQ(other.hashCode(), row.hashCode());
  // Changing a single field changes both equality and the hash.
  other.recentErrorCode = "E1";
  EXPECT_NE(other, row);
  EXPECT_NE(other.hashCode(), row.hashCode());
}

}  // namespace
}  // namespace pelmor_connection
