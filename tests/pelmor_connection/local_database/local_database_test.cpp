/*
 * Checks the company database files that LocalDatabaseAccessor keeps in a temporary directory. A
 * file is made on the first database() call with four tables and user_version 2. A version-1 file
 * is migrated by appending the two missing documents columns, including when part of that step was
 * done before, while another connection holds the write lock, or by two connections at once.
 * Further tests cover the busy timeout on lock waits, the directory scan that derives company
 * names from file names, refusal of company texts that could leave the directory, and documents
 * key validation.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

#include "foundation/errors.h"
#include "foundation/run_sync.h"
#include "pelmor_connection/src/local_database_source/local_database_definitions/local_database_accessor.h"
#include "pelmor_connection/src/local_database_source/local_database_handlers/local_database_handler.h"

namespace pelmor_connection {
namespace {

class LocalDatabaseFiles : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  // The provider captures the path as a string, so calling it later never touches the
  // QTemporaryDir object.
  DocumentsDirectoryProvider directory() const {
    return [path = dir.path().toStdString()]() -> std::optional<std::string> { return path; };
  }
  // Same wdApp<company>.sqlite naming that composeFileName answers, so tests can open a company's
  // file directly.
  std::string filePath(const std::string& company) const {
    return QDir(dir.path()).filePath(QString::fromStdString("wdApp" + company + ".sqlite")).toStdString();
  }
  void touch(const QString& name) const {
    QFile file(QDir(dir.path()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  // A version-1 file: the documents table without the two columns of version 2, with the document D1.
  void versionOneFile(const std::string& company) const {
    // Starting from the current create statement and dropping the two columns leaves every other
    // column in place; user_version 1 marks the file for migration.
    SQLite::Database db(filePath(company), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(DbDocumentsTable().createStatement());
    db.exec("ALTER TABLE db_documents DROP COLUMN folder");
    db.exec("ALTER TABLE db_documents DROP COLUMN creator_employee_key");
    db.exec("INSERT INTO db_documents (document_number, document_type) VALUES ('D1', 'A')");
    db.exec("PRAGMA user_version = 1");
  }
  // The first document, read as the offline documents query reads its rows.
  static DocumentModel readDocument(LocalDatabase& database) {
    // Uses the handler's own select builder and row reader, so columns are read as the offline
    // query reads them. An empty table throws instead of answering a default model.
    SQLite::Statement select(database.database(),
                             LocalDatabaseHandler::selectStatement(database.dbDocuments(), {"1", {}}, {}, false));
    if (!select.executeStep()) throw std::runtime_error("no document");
    return database.dbDocuments().readRow(select);
  }
  // The accessor writes 2 here after creating or migrating a file and leaves a higher number
  // alone.
  static int userVersion(SQLite::Database& db) { return db.execAndGet("PRAGMA user_version").getInt(); }
  static std::vector<std::string> columnNames(SQLite::Database& db, const std::string& table) {
    std::vector<std::string> names;
    // Column 1 of table_info is the column name. Rows come in table order, so the last two names
    // are the columns added last.
    SQLite::Statement info(db, "PRAGMA table_info(\"" + table + "\")");
    while (info.executeStep()) names.push_back(info.getColumn(1).getString());
    return names;
  }
};

TEST_F(LocalDatabaseFiles, NewCompanyGetsFourTablesInOrderAndVersionTwo) {
  LocalDatabaseAccessor accessor(directory());
  EXPECT_TRUE(accessor.companies().empty());
  auto& database = accessor.getDatabase("Muster");
  // getDatabase alone does not create the file; the first database() call does.
  EXPECT_FALSE(QFile::exists(QString::fromStdString(filePath("Muster"))));  // opened lazily
  database.database();
  ASSERT_TRUE(QFile::exists(QString::fromStdString(filePath("Muster"))));

  SQLite::Database db(filePath("Muster"), SQLite::OPEN_READWRITE);
  EXPECT_EQ(userVersion(db), 2);
  std::vector<std::string> tables;
  // Ordering by the rowid of sqlite_master gives the creation order of the tables.
  SQLite::Statement master(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'db_%' ORDER BY rowid");
  while (master.executeStep()) tables.push_back(master.getColumn(0).getString());
  EXPECT_EQ(tables, (std::vector<std::string>{"db_items", "db_documents", "db_work_order_form", "db_waiting_requests"}));
  // A new file has 34 documents columns with folder at index 10, whereas a migrated file gets
  // folder appended at the end.
  EXPECT_EQ(columnNames(db, "db_documents").size(), 34u);
  EXPECT_EQ(columnNames(db, "db_documents")[4], "delivery_address");
  EXPECT_EQ(columnNames(db, "db_documents")[10], "folder");

  // The full statement is pinned: columns in order, favourite limited to 0 or 1 by a CHECK, and
  // the key as a separate primary key clause.
  EXPECT_EQ(database.dbItems().createStatement(),
            "CREATE TABLE IF NOT EXISTS \"db_items\" (\"key\" TEXT NOT NULL, \"record_type\" TEXT NULL, \"unit\" TEXT "
            "NULL, \"price\" REAL NULL, \"description\" TEXT NULL, \"currency\" TEXT NULL, \"reference_number\" TEXT "
            "NULL, \"favourite\" INTEGER NULL CHECK (\"favourite\" IN (0, 1)), PRIMARY KEY (\"key\"));");
  EXPECT_TRUE(database.dbWaitingRequests().createStatement().starts_with(
      "CREATE TABLE IF NOT EXISTS \"db_waiting_requests\" (\"id\" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "));
  // The id column is the primary key inline with AUTOINCREMENT, so no separate PRIMARY KEY clause
  // may appear.
  EXPECT_EQ(database.dbWaitingRequests().createStatement().find("PRIMARY KEY (\""), std::string::npos);
  // The CHECK constraint refuses other numbers.
  EXPECT_NO_THROW(db.exec("INSERT INTO db_items (key, favourite) VALUES ('a', 1)"));
  // Inserted through a raw connection, so the refusal comes from the table itself.
  EXPECT_THROW(db.exec("INSERT INTO db_items (key, favourite) VALUES ('b', 2)"), SQLite::Exception);
}

// Tables that a file lacks are made whatever its version; the tables it has keep their columns and rows.
TEST_F(LocalDatabaseFiles, VersionOneFileIsMigratedAndVersionThreeKeepsItsTables) {
  {
    // Old has a version-1 documents table with a note column and one row, plus a db_items table
    // with a marker column of its own.
    SQLite::Database db(filePath("Old"), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec("CREATE TABLE db_documents (document_number TEXT NOT NULL, document_type TEXT NOT NULL, note TEXT, "
            "PRIMARY KEY (document_number))");
    db.exec("CREATE TABLE db_items (key TEXT NOT NULL, marker TEXT)");
    db.exec("INSERT INTO db_documents VALUES ('D1', 'A', 'kept')");
    db.exec("PRAGMA user_version = 1");
    // New claims version 3, above what the accessor writes, with a two-column documents table.
    SQLite::Database future(filePath("New"), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    future.exec("CREATE TABLE db_documents (document_number TEXT NOT NULL, document_type TEXT NOT NULL)");
    future.exec("PRAGMA user_version = 3");
  }
  LocalDatabaseAccessor accessor(directory());
  // Both companies are known right after construction, before either file is opened.
  EXPECT_TRUE(accessor.contains("Old"));
  EXPECT_TRUE(accessor.contains("New"));
  accessor.getDatabase("Old").database();
  accessor.getDatabase("New").database();

  SQLite::Database old(filePath("Old"));
  EXPECT_EQ(userVersion(old), 2);
  // Migration appends folder and creator_employee_key after the existing columns, leaving note and
  // its row as they were.
  EXPECT_EQ(columnNames(old, "db_documents"),
            (std::vector<std::string>{"document_number", "document_type", "note", "folder", "creator_employee_key"}));
  // db_items existed already and is left as it is, without the columns a new file would have.
  EXPECT_EQ(columnNames(old, "db_items"), (std::vector<std::string>{"key", "marker"}));
  SQLite::Statement row(old, "SELECT note, folder IS NULL, creator_employee_key IS NULL FROM db_documents");
  ASSERT_TRUE(row.executeStep());
  EXPECT_EQ(row.getColumn(0).getString(), "kept");
  EXPECT_EQ(row.getColumn(1).getInt(), 1);
  EXPECT_EQ(row.getColumn(2).getInt(), 1);
  // The two tables the file lacked are created at their full width.
  EXPECT_EQ(columnNames(old, "db_work_order_form").size(), 4u);
  EXPECT_EQ(columnNames(old, "db_waiting_requests").size(), 10u);

  SQLite::Database future(filePath("New"));
  // The newer version number and the existing documents table are kept, while the missing tables
  // are still created at full width.
  EXPECT_EQ(userVersion(future), 3);
  EXPECT_EQ(columnNames(future, "db_documents").size(), 2u);
  EXPECT_EQ(columnNames(future, "db_items").size(), 8u);
  EXPECT_EQ(columnNames(future, "db_waiting_requests").size(), 10u);
}

// A version-1 file that already has some of the step's columns (from an earlier run that added them but
// did not record the version) gets only the missing ones and the version, on its first and every later open.
TEST_F(LocalDatabaseFiles, VersionOneFileWithColumnsAlreadyPresentMigrates) {
  struct Case {
    const char* company;
    std::vector<std::string> present;  // column definitions the file has already
    std::vector<std::string> expected;  // its last two columns afterwards
  };
  const std::vector<Case> cases = {
      {"Folder", {"folder TEXT"}, {"folder", "creator_employee_key"}},
      {"Upper", {"FOLDER TEXT"}, {"FOLDER", "creator_employee_key"}},
      {"Both", {"folder TEXT", "creator_employee_key TEXT"}, {"folder", "creator_employee_key"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.company);
    versionOneFile(c.company);
    {
      SQLite::Database db(filePath(c.company), SQLite::OPEN_READWRITE);
      for (const std::string& column : c.present) db.exec("ALTER TABLE db_documents ADD COLUMN " + column);
      // SQLite matches column names without regard to case, so this also fills FOLDER in the Upper
      // file.
      db.exec("UPDATE db_documents SET folder = 'F-7'");
    }
    // Two opens with a fresh accessor each: the first migrates, the second finds version 2 and
    // must leave the file as it is.
    for (int open = 0; open < 2; ++open) {
      LocalDatabaseAccessor accessor(directory());
      LocalDatabase& database = accessor.getDatabase(c.company);
      EXPECT_NO_THROW(database.database());
      EXPECT_TRUE(database.isOpen());
      // The documents read finds the column in whatever letter case the file spells it.
      EXPECT_EQ(readDocument(database).folder(), "F-7");
    }
    SQLite::Database db(filePath(c.company));
    EXPECT_EQ(userVersion(db), 2);
    const auto names = columnNames(db, "db_documents");
    // 34 columns in every case means no column was added twice.
    EXPECT_EQ(names.size(), 34u);
    EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()), c.expected);
    EXPECT_EQ(db.execAndGet("SELECT COUNT(*) FROM db_documents").getInt(), 1);
  }
}

// Two connections open one version-1 file at the same moment: one migrates, the other waits for it and
// finds the work done; both read the documents with the new columns. Another connection's write lock is
// waited for, not failed on.
TEST_F(LocalDatabaseFiles, TwoConnectionsMigrateOneVersionOneFile) {
  // Reads the documents through a connection of its own; the failure's text, or "" when it read them.
  const auto openAndRead = [this](const std::string& company) -> std::string {
    try {
      // Each call opens a connection of its own with a 30-second busy timeout, outside any
      // accessor.
      LocalDatabase database(_openConnection(company, directory(), std::chrono::seconds(30)));
      // Answers the empty string on success, so one comparison shows either the failure text or a
      // wrong row.
      return readDocument(database).documentNumber() == "D1" ? "" : "another row";
    } catch (const std::exception& error) {
      return error.what();
    }
  };
  const auto expectMigrated = [this](const std::string& company) {
    SQLite::Database db(filePath(company));
    EXPECT_EQ(userVersion(db), 2);
    const auto names = columnNames(db, "db_documents");
    EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()),
              (std::vector<std::string>{"folder", "creator_employee_key"}));
  };

  // Another connection holds the write lock when the migration starts.
  versionOneFile("Held");
  // holding tells the test the write lock is taken. opening tells the holder the test is about to
  // open, after which it keeps the lock for about 200 ms more.
  std::promise<void> holding;
  std::promise<void> opening;
  std::thread holder([&, path = filePath("Held")] {
    SQLite::Database db(path, SQLite::OPEN_READWRITE);
    // BEGIN IMMEDIATE takes the write lock at once, before any write.
    db.exec("BEGIN IMMEDIATE");
    holding.set_value();
    opening.get_future().wait();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    db.exec("COMMIT");
  });
  holding.get_future().wait();
  opening.set_value();
  // The migration has to wait out the roughly 200 ms lock; with the 30-second timeout it succeeds
  // instead of failing.
  EXPECT_EQ(openAndRead("Held"), "");
  holder.join();
  expectMigrated("Held");

  // Two migrations at once, many times over.
  for (int round = 0; round < 10; ++round) {
    const std::string company = "Both" + std::to_string(round);
    versionOneFile(company);
    // Two threads race on one fresh version-1 file each round; both must read D1 and leave the
    // file migrated once.
    auto first = std::async(std::launch::async, openAndRead, company);
    auto second = std::async(std::launch::async, openAndRead, company);
    EXPECT_EQ(first.get(), "") << company;
    EXPECT_EQ(second.get(), "") << company;
    expectMigrated(company);
  }
}

// A statement waits for another connection's lock for the busy time, then fails and leaves the row for a
// later try; the wait on the event loop is bounded by it, not by how long the lock is held.
TEST_F(LocalDatabaseFiles, AStatementWaitsForAnotherConnectionsLockAtMostTheBusyTime) {
  LocalDatabaseAccessor accessor(directory());
  SQLite::Database& db = accessor.getDatabase("Locked").database();
  SQLite::Database holder(filePath("Locked"), SQLite::OPEN_READWRITE);
  holder.exec("BEGIN IMMEDIATE");

  QElapsedTimer waited;
  waited.start();
  // The insert needs the write lock that holder keeps, so it fails once the busy timeout runs out.
  EXPECT_THROW(db.exec("INSERT INTO db_items (key) VALUES ('waited')"), SQLite::Exception);
  const qint64 elapsed = waited.elapsed();
  // 10 ms of slack is allowed; the point is that the call waited rather than failing at once.
  EXPECT_GE(elapsed, LazyConnection::defaultBusyTimeout.count() - 10);  // it did wait
  // The connection keeps the default busy timeout, so the wait is bounded by it however long the
  // lock is held.
  EXPECT_EQ(db.execAndGet("PRAGMA busy_timeout").getInt(), LazyConnection::defaultBusyTimeout.count());  // no more

  holder.exec("COMMIT");
  // After the commit the same insert succeeds, and the count of one shows the failed attempt left
  // no row.
  EXPECT_NO_THROW(db.exec("INSERT INTO db_items (key) VALUES ('waited')"));
  EXPECT_EQ(db.execAndGet("SELECT COUNT(*) FROM db_items").getInt(), 1);
}

TEST_F(LocalDatabaseFiles, ScanKeepsDuplicatesAndSkipsNoise) {
  touch("wdAppA.sqlite");
  // A journal file names the same company as its database file, so A is found twice.
  touch("wdAppA.sqlite-journal");
  // An empty company name is skipped, as is a file without the pattern.
  touch("wdApp.sqlite");
  touch("notes.txt");
  ASSERT_TRUE(QDir(dir.path()).mkdir("wdAppB.sqliteDir"));  // directories count too
  LocalDatabaseAccessor accessor(directory());
  auto found = accessor.foundCompanies();
  std::sort(found.begin(), found.end());
  // foundCompanies keeps the duplicate A; companies registers each name once.
  EXPECT_EQ(found, (std::vector<std::string>{"A", "A", "B"}));
  auto registered = accessor.companies();
  std::sort(registered.begin(), registered.end());
  EXPECT_EQ(registered, (std::vector<std::string>{"A", "B"}));
}

TEST_F(LocalDatabaseFiles, CompanyAskedForBeforeTheScanIsRegisteredOnce) {
  LocalDatabaseAccessor accessor(directory());
  // The file appears after construction and is asked for before init scans, so Late is both found
  // by the scan and already registered, yet it is listed once.
  touch("wdAppLate.sqlite");
  accessor.getDatabase("Late");
  foundation::runSync(accessor.init());
  EXPECT_EQ(accessor.foundCompanies(), (std::vector<std::string>{"Late"}));
  EXPECT_EQ(accessor.companies(), (std::vector<std::string>{"Late"}));
}

TEST_F(LocalDatabaseFiles, ScanWithoutDirectoryRegistersNothingAndGetDatabaseStillWorks) {
  LocalDatabaseAccessor accessor([]() -> std::optional<std::string> { return std::nullopt; });
  EXPECT_TRUE(accessor.foundCompanies().empty());
  auto& database = accessor.getDatabase("X");
  // No directory: the failure is final for this database.
  EXPECT_THROW(database.database(), std::exception);
  // The second call fails as well: the failure is kept, not retried.
  EXPECT_THROW(database.database(), std::exception);
}

TEST(LocalDatabaseNames, CompanyNameOfFileNames) {
  // The name is the text between wdApp and .sqlite wherever they appear: xwdAppY.sqlite.bak gives
  // Y. .sqlitewdAppX, with the suffix before the prefix, and wdApp.sqlite, with nothing between,
  // give the empty string.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"wdAppMuster.sqlite", "Muster"}, {"wdAppMuster.sqlite-journal", "Muster"}, {"wdApp.sqlite", ""},
      {"notes.txt", ""},                {".sqlitewdAppX", ""},                    {"xwdAppY.sqlite.bak", "Y"},
      {"wdAppA B.sqlite", "A B"},
  };
  for (const auto& [name, company] : cases) EXPECT_EQ(getCompanyName(name), company) << name;
}

TEST_F(LocalDatabaseFiles, UnsafeCompanyTextsAreRefusedWithoutAFile) {
  EXPECT_EQ(composeFileName("Muster"), "wdAppMuster.sqlite");
  LocalDatabaseAccessor accessor(directory());
  // Both kinds of path separator, the empty text, the dot names, an embedded NUL and a climbing
  // path are all refused.
  for (const std::string& company : {std::string("a/b"), std::string("..\\x"), std::string(), std::string("."),
                                    std::string(".."), std::string("a\0b", 3), std::string("../../escape")}) {
    EXPECT_EQ(composeFileName(company), std::nullopt) << company;
    auto& database = accessor.getDatabase(company);
    EXPECT_THROW(database.database(), std::exception) << company;
    EXPECT_THROW(database.database(), std::exception) << company;  // final
  }
  // No file or directory was created for any of them, nor outside the directory along the climbing
  // path.
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
  EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath("../wdApp../escape.sqlite")));
}

TEST(LocalDatabaseTables, KeyLengthAndEquality) {
  const DbDocumentsTable documents;
  // 32 characters are the limit: the empty key and 33 characters throw FormatException.
  EXPECT_NO_THROW(documents.validateKey("document_number", std::string(32, 'x')));
  EXPECT_THROW(documents.validateKey("document_number", ""), foundation::FormatException);
  EXPECT_THROW(documents.validateKey("document_number", std::string(33, 'x')), foundation::FormatException);
  std::string umlauts;
  for (int i = 0; i < 32; ++i) umlauts += "\xC3\xA4";  // 64 bytes, 32 code units
  // The limit counts code units, not bytes: 64 bytes of two-byte characters still pass.
  EXPECT_NO_THROW(documents.validateKey("document_number", umlauts));
  EXPECT_TRUE(documents == DbDocumentsTable());
  // Two default documents tables are equal with equal hashes, while a documents table compared as
  // a DbTable with an items table is not.
  EXPECT_FALSE(static_cast<const DbTable&>(documents) == DbItemsTable());
  EXPECT_EQ(documents.hashCode(), DbDocumentsTable().hashCode());
}

}  // namespace
}  // namespace pelmor_connection
