/*
 * Checks the offline documents query against real SQLite files. Each fixture test registers an
 * accessor whose directory provider answers a fresh temporary directory, and an API client whose
 * error-log callback appends to logged. It then writes rows straight into db_documents, runs
 * getDocuments to completion with runSync and inspects the list model. The expectations cover the
 * five-row answer with its total count, sort orders with undated rows, and the default field set.
 * They also cover failures that surface as an IApiException of code zero with one log line, and
 * filter terms that carry their values as bound parameters.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include "foundation/run_sync.h"
#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/i_api_exception.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"
#include "pelmor_connection/src/local_database_source/local_database_definitions/local_database_accessor.h"
#include "pelmor_connection/src/local_database_source/local_database_handlers/local_database_documents_handler.h"

namespace pelmor_connection {
namespace {

// One call of the error-log callback: the exception's what() text and the log text. The tests
// compare only the log text.
struct LoggedError {
  std::string error;
  std::string text;
};

class LocalDocuments : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& locator = foundation::ServiceLocator::instance();
    // The provider captures the directory path by value and always answers it, so every company
    // file the handlers open lands in this test's temporary directory.
    locator.registerSingleton<LocalDatabaseAccessor>(std::make_shared<LocalDatabaseAccessor>(
        [path = dir.path().toStdString()]() -> std::optional<std::string> { return path; }));
    SorvaneApiClientCallbacks callbacks;
    // The optional middle argument is ignored. Failures of getDocuments reach logged through this
    // callback, which is how the tests count log lines.
    callbacks.onErrorLog = [this](const std::exception& error, const std::optional<std::string>&,
                                  const std::string& text) { logged.push_back({error.what(), text}); };
    locator.registerSingleton<SorvaneApiClient>(std::make_shared<SorvaneApiClient>(std::move(callbacks)));
  }
  // Resetting drops both singletons, so the next test registers an accessor for its own directory
  // instead of reusing this one.
  void TearDown() override { foundation::ServiceLocator::instance().reset(); }

  // Creates the company's file through the accessor, then fills db_documents.
  SQLite::Database& table(const std::string& company = "Muster") {
    // Calling database() is what opens the file, creating it with its tables when it is missing,
    // so rows can be written before getDocuments runs.
    return LocalDatabaseHandler::getLocalDatabase(company).database();
  }
  // Writes one row with only the number, type and last change set; every other column keeps its
  // default.
  static void insert(SQLite::Database& db, const std::string& number, std::optional<int64_t> lastChange,
                     const std::string& type = "A") {
    SQLite::Statement insert(db, "INSERT INTO db_documents (document_number, document_type, last_change_date_time) "
                                 "VALUES (?, ?, ?)");
    insert.bind(1, number);
    insert.bind(2, type);
    // Without a value, parameter 3 stays unbound, which SQLite treats as NULL, giving an undated
    // row.
    if (lastChange) insert.bind(3, *lastChange);
    insert.exec();
  }
  DocumentCountedListModel get(std::vector<DocumentSort> sort, const std::string& company = "Muster") {
    // runSync waits for the task and lets its failure propagate, so tests can catch IApiException
    // around this call.
    return foundation::runSync(LocalDatabaseDocumentsHandler().getDocuments(company, std::move(sort)));
  }
  // Keeps the list's order, so comparisons check the sort as well as which rows came back.
  static std::vector<std::string> numbers(const DocumentCountedListModel& list) {
    std::vector<std::string> result;
    for (const auto& d : list.documents()) result.push_back(d.documentNumber());
    return result;
  }

  // Each test gets a fresh directory, removed with its contents when the fixture is destroyed.
  QTemporaryDir dir;
  std::vector<LoggedError> logged;
};

TEST_F(LocalDocuments, NewCompanyFileGivesAnEmptyAnswer) {
  // Asking for a company with no file creates wdAppNeu.sqlite and answers an empty list with both
  // counts zero, without logging.
  const auto list = get({DocumentSort::lastChangeDateTimeDsc}, "Neu");
  EXPECT_TRUE(list.documents().empty());
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(list.totalCount(), 0);
  EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath("wdAppNeu.sqlite")));
  EXPECT_TRUE(logged.empty());
}

TEST_F(LocalDocuments, TwelveRowsGiveFiveAndTheTotal) {
  auto& db = table();
  // Rows D10 to D21 get last change 1000 to 1011. Sorting newest first gives D21 (1011) down to
  // D17 (1007), so five rows come back while totalCount still counts all twelve.
  for (int i = 0; i < 12; ++i) insert(db, "D" + std::to_string(10 + i), 1000 + i);
  const auto list = get({DocumentSort::lastChangeDateTimeDsc});
  EXPECT_EQ(list.count(), 5);
  EXPECT_EQ(list.totalCount(), 12);
  EXPECT_EQ(numbers(list), (std::vector<std::string>{"D21", "D20", "D19", "D18", "D17"}));
}

TEST_F(LocalDocuments, SortOrders) {
  auto& db = table();
  // B and C are undated and F is the oldest dated row. With five rows per answer, one of the six
  // drops off the end in each case.
  insert(db, "B", std::nullopt);
  insert(db, "A", 300);
  insert(db, "D", 100);
  insert(db, "C", std::nullopt);
  insert(db, "E", 200);
  insert(db, "F", 50);
  struct Case {
    std::vector<DocumentSort> sort;
    std::vector<std::string> expected;
  };
  // In the ascending case the undated rows come first, ties ordered by the second key: C before B
  // under keyDsc, then F (50), D (100), E (200). The empty sort keeps insertion order, so F is the
  // row cut off.
  const std::vector<Case> cases = {
      // Undated rows come after every dated one, newest first.
      {{DocumentSort::lastChangeDateTimeDsc}, {"A", "E", "D", "F", "B"}},
      {{DocumentSort::lastChangeDateTimeAsc, DocumentSort::keyDsc}, {"C", "B", "F", "D", "E"}},
      {{DocumentSort::keyAsc, DocumentSort::lastChangeDateTimeDsc}, {"A", "B", "C", "D", "E"}},
      {{DocumentSort::keyDsc}, {"F", "E", "D", "C", "B"}},
      {{}, {"B", "A", "D", "C", "E"}},  // storage order
  };
  // Each case is a separate getDocuments call over the same six rows.
  for (const auto& c : cases) EXPECT_EQ(numbers(get(c.sort)), c.expected);
}

TEST_F(LocalDocuments, AnswerHoldsOnlyTheDefaultFields) {
  auto& db = table();
  // D1 fills every column the statement lists, so any field missing from the answer was left out
  // by the query, not by the data.
  db.exec("INSERT INTO db_documents (document_number, date, document_type, address_name, delivery_address, "
          "post_address, project, status, total_value, currency, folder, regard, heading, keyword, note, "
          "last_change_date_time, work_order_state, service_employees) VALUES ('D1', 36000, 'K', 'K-1', "
          "'{\"line1\":\"Lager\"}', '{\"line1\":\"Muster GmbH\",\"street\":\"Weg 1\"}', 'P1', 'open', 12.5, "
          "'EUR', 'F', 'Betreff', 'Kopf', 'kw', 'Notiz', 99, 'ready', '[]')");
  // The post_address text null is JSON for no value and reads back as an absent address at the end
  // of the test.
  db.exec("INSERT INTO db_documents (document_number, document_type, post_address) VALUES ('D2', 'other', 'null')");
  const auto list = get({DocumentSort::keyAsc});
  ASSERT_EQ(list.count(), 2);
  const auto& d = list.documents()[0];
  EXPECT_EQ(d.documentNumber(), "D1");
  EXPECT_EQ(d.documentType(), DocumentType::serviceDocument);
  // The date column holds seconds: 36000 seconds become 36,000,000 milliseconds, read as local
  // time.
  EXPECT_EQ(d.date(), foundation::DateTime::fromMillisecondsSinceEpoch(36'000'000, false));
  EXPECT_FALSE(d.date()->isUtc());
  // Only the two keys present in the stored JSON are filled.
  EXPECT_EQ(d.postAddress(), DocumentModelPostAddress({.line1 = "Muster GmbH", .street = "Weg 1"}));
  EXPECT_EQ(d.project(), "P1");
  EXPECT_EQ(d.status(), "open");
  EXPECT_EQ(d.totalValue(), 12.5);
  EXPECT_EQ(d.currency(), "EUR");
  EXPECT_EQ(d.regard(), "Betreff");
  EXPECT_EQ(d.heading(), "Kopf");
  EXPECT_EQ(d.keyword(), "kw");
  // These columns all hold values in D1, yet come back empty: the answer carries only the default
  // field set.
  EXPECT_EQ(d.addressName(), std::nullopt);
  EXPECT_EQ(d.deliveryAddress(), std::nullopt);
  EXPECT_EQ(d.note(), std::nullopt);
  EXPECT_EQ(d.folder(), std::nullopt);
  EXPECT_EQ(d.lastChangeDateTime(), std::nullopt);
  EXPECT_EQ(d.workOrderState(), std::nullopt);
  EXPECT_EQ(d.serviceEmployees(), std::nullopt);
  EXPECT_EQ(list.documents()[1].postAddress(), std::nullopt);
  EXPECT_EQ(list.documents()[1].documentType(), DocumentType::other);
}

TEST_F(LocalDocuments, UnreadableRowFailsTheWholeCallWithCodeZero) {
  // Three document_type texts that do not read as a type. Each pass rebuilds the table with the
  // readable row D1 and the bad row D2.
  for (const char* badType : {"null", "", "X"}) {
    auto& db = table();
    // table() returns the same company file on every pass, so the previous pass's rows are removed
    // first.
    db.exec("DELETE FROM db_documents");
    insert(db, "D1", 1);
    insert(db, "D2", 2, badType);
    logged.clear();
    try {
      get({DocumentSort::keyAsc});
      ADD_FAILURE() << "no failure for document_type '" << badType << "'";
    } catch (const IApiException& e) {
      // A single bad row fails the whole call rather than being skipped, and the exception carries
      // code zero and no message text.
      EXPECT_EQ(e.apiException().code(), 0);
      EXPECT_EQ(e.messageText(), std::nullopt);
    }
    // Exactly one log line per failed call, naming the company.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].text, "getDocuments company:Muster exception when reading from db");
  }
}

// A company text with a path separator gets no file, and its failure is logged with the same text
// as a failed read.
TEST_F(LocalDocuments, RefusedCompanyFailsWithCodeZero) {
  try {
    get({}, "../x");
    ADD_FAILURE() << "no failure";
  } catch (const IApiException& e) {
    EXPECT_EQ(e.apiException().code(), 0);
  }
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].text, "getDocuments company:../x exception when reading from db");
}

TEST(LocalDocumentFilters, TermsBindTheirValues) {
  // The quote and the SQL after it stay in the parameter, never in the SQL text. The percent sign
  // is escaped with a backslash and the phrase wrapped in percent signs, so 50%' OR 1=1 -- becomes
  // %50\%' OR 1=1 --%.
  const auto contains = LocalDatabaseHandler::isContainingStringValue("note", std::string("50%' OR 1=1 --"));
  EXPECT_EQ(contains.sql, "\"note\" LIKE ? ESCAPE '\\'");
  EXPECT_EQ(contains.parameters, (std::vector<std::string>{"%50\\%' OR 1=1 --%"}));
  // An empty value gives a term that every row meets, NULL or not.
  EXPECT_EQ(LocalDatabaseHandler::isContainingStringValue("note", std::string()).sql,
            "(\"note\" IS NULL OR \"note\" IS NOT NULL)");
  const auto in = LocalDatabaseHandler::isInStringSet("document_type", std::vector<std::string>{"A", "E"});
  // One placeholder per set member, and a NULL column also passes.
  EXPECT_EQ(in.sql, "(\"document_type\" IS NULL OR \"document_type\" IN (?, ?))");
  EXPECT_EQ(in.parameters, (std::vector<std::string>{"A", "E"}));
  // With no value the equality term also matches every row.
  EXPECT_EQ(LocalDatabaseHandler::isEqualStringValue("date").sql, "(\"date\" IS NULL OR \"date\" IS NOT NULL)");
  const auto phrase = LocalDatabaseDocumentsHandler::_isContainingSearchedPhrase(DbDocumentsTable());
  // With no phrase the search term still carries fourteen parameters, the first being the empty
  // phrase wrapped as %%.
  EXPECT_EQ(phrase.parameters.size(), 14u);
  EXPECT_EQ(phrase.parameters.front(), "%%");
}

// "%", "_" and the escape character in a phrase match only themselves, in every searched column.
TEST_F(LocalDocuments, APhraseWithLikeWildcardsFindsOnlyRowsHoldingItsText) {
  SQLite::Database& db = table();
  // Each pair differs only where a wildcard or the escape character could stand for other text:
  // 100% against 1000 and 100 Stueck, A_B against AxB, C\D against CD.
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"D1", "100%"},  {"D2", "1000"}, {"D3", "100 Stueck"}, {"D4", "A_B"},
      {"D5", "AxB"},   {"D6", "a_b"},  {"D7", "C\\D"},      {"D8", "CD"}};
  for (const auto& [number, heading] : rows) {
    SQLite::Statement insert(
        db, "INSERT INTO db_documents (document_number, document_type, heading) VALUES (?, 'A', ?)");
    insert.bind(1, number);
    insert.bind(2, heading);
    insert.exec();
  }
  // Builds the real search term for a phrase and runs it on the table, answering the matching
  // numbers in ascending order.
  const auto found = [&](const std::string& phrase) {
    const SqlTerm term = LocalDatabaseDocumentsHandler::_isContainingSearchedPhrase(DbDocumentsTable(), phrase);
    SQLite::Statement select(db, "SELECT document_number FROM db_documents WHERE " + term.sql +
                                     " ORDER BY document_number");
    // The term binds its own parameters into the statement, in the order of its placeholders.
    term.bind(select);
    std::vector<std::string> numbers;
    while (select.executeStep()) numbers.push_back(select.getColumn(0).getString());
    return numbers;
  };
  // An unescaped percent sign would also match 1000 and 100 Stueck.
  EXPECT_EQ(found("100%"), (std::vector<std::string>{"D1"}));
  EXPECT_EQ(found("A_B"), (std::vector<std::string>{"D4", "D6"})) << "LIKE ignores the case of ASCII letters";
  EXPECT_EQ(found("C\\D"), (std::vector<std::string>{"D7"}));
  // A lone percent sign matches only a heading that holds one.
  EXPECT_EQ(found("%"), (std::vector<std::string>{"D1"}));
  // The empty phrase matches all eight rows.
  EXPECT_EQ(found("").size(), rows.size());
}

TEST(LocalDocumentProjection, ListedFieldsCopyTheirModelFields) {
  // addressName is set but not listed, so the projection must drop it.
  const DocumentModel row({.documentNumber = "D1",
                           .documentType = DocumentType::other,
                           .addressName = "K",
                           .note = "n",
                           .serviceObject = "SO",
                           .serviceEmployees = std::vector<DocumentModelServiceEmployeeIndexed>{}});
  // note is listed twice; the duplicate changes nothing.
  const auto projected = LocalDatabaseDocumentsHandler::_filterDocumentModel(
      {DocumentField::servicedObjectKey, DocumentField::fitterLeader, DocumentField::note, DocumentField::note}, row);
  // documentNumber and documentType are kept though not listed. The two service fields and note
  // carry over, and addressName is gone.
  EXPECT_EQ(projected, DocumentModel({.documentNumber = "D1",
                                      .documentType = DocumentType::other,
                                      .note = "n",
                                      .serviceObject = "SO",
                                      .serviceEmployees = std::vector<DocumentModelServiceEmployeeIndexed>{}}));
}

}  // namespace
}  // namespace pelmor_connection
