/*
 * Locates, opens and migrates the SQLite file of each company. Free functions map a company text
 * to its file name and back, and list the companies found in a directory. LazyConnection works out
 * the path once and opens the file on the first database() call, then keeps it open. LocalDatabase
 * wraps one connection and runs the schema migration once before handing the database out. A
 * resolved path and a path failure are both cached, but an open failure is not, so a later call
 * tries to open the file again.
 */
#include "pelmor_connection/src/local_database_source/local_database_definitions/local_database.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <cctype>
#include <set>

#include "foundation/errors.h"

namespace pelmor_connection {

DocumentsDirectoryProvider defaultDocumentsDirectory() {
  return []() -> std::optional<std::string> {
    const QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt returns an empty path when the platform offers no documents location.
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
  };
}

std::optional<std::string> composeFileName(const std::string& company) {
  // Example: "Acme" gives "wdAppAcme.sqlite", while "a/b" and ".." give nothing.
  if (company.empty() || company == "." || company == "..") return std::nullopt;
  // The explicit length 3 keeps the NUL inside the set of characters searched for.
  if (company.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) return std::nullopt;
  return "wdApp" + company + ".sqlite";
}

std::string getCompanyName(const std::string& fileName) {
  // The first occurrence of each marker is used. "wdAppAcme.sqlite" gives "Acme" (a=0, b=9).
  // "wdApp.sqlite" gives the empty text, which callers treat as no match.
  // "wdAppAcme.sqlite-journal" also gives "Acme", so one company can be listed twice.
  const auto a = fileName.find("wdApp");
  const auto b = fileName.find(".sqlite");
  if (a == std::string::npos || b == std::string::npos || b < a + 5) return {};
  return fileName.substr(a + 5, b - (a + 5));
}

QCoro::Task<std::vector<std::string>> getCompaniesDatabaseList(const DocumentsDirectoryProvider& directory) {
  const auto path = directory();
  if (!path) throw foundation::StateError("No application documents directory");
  const QDir dir(QString::fromStdString(*path));
  if (!dir.exists()) throw foundation::StateError("Cannot list directory " + *path);
  std::vector<std::string> companies;
  // Hidden and system entries are included and no sort is requested, so the order is whatever the
  // file system returns.
  const auto entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                     QDir::NoSort);
  for (const auto& entry : entries) {
    auto company = getCompanyName(entry.toStdString());
    if (!company.empty()) companies.push_back(std::move(company));
  }
  co_return companies;
}

LazyConnection::LazyConnection(std::string company, DocumentsDirectoryProvider directory,
                               std::chrono::milliseconds busyTimeout)
    : _company(std::move(company)), _directory(std::move(directory)), _busyTimeout(busyTimeout) {}

LazyConnection::~LazyConnection() = default;

SQLite::Database& LazyConnection::database() {
  if (_database) return *_database;
  // A failure cached below is raised again without a new attempt.
  if (_finalFailure) std::rethrow_exception(_finalFailure);
  if (!_path) {
    const auto fileName = composeFileName(_company);
    // An empty provider counts as having no directory.
    const auto directory = _directory ? _directory() : std::nullopt;
    if (!fileName || !directory) {
      _finalFailure = std::make_exception_ptr(foundation::StateError(
          "MissingPlatformDirectoryException(Unable to get application documents directory)"));
      std::rethrow_exception(_finalFailure);
    }
    // The path is cached only on success, so after that the provider is not asked again.
    _path = QDir(QString::fromStdString(*directory)).filePath(QString::fromStdString(*fileName)).toStdString();
  }
  // Creates the parent directory when it is missing; any problem there shows up as the open below
  // throwing.
  QDir().mkpath(QFileInfo(QString::fromStdString(*_path)).absolutePath());
  auto database = std::make_unique<SQLite::Database>(*_path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  // A lock held by another connection or process delays a statement instead of failing it.
  database->setBusyTimeout(static_cast<int>(_busyTimeout.count()));
  // The database is stored only after the open succeeds, so if the open throws, _database stays
  // null and the next call tries again.
  _database = std::move(database);
  return *_database;
}

void LazyConnection::setBusyTimeout(std::chrono::milliseconds busyTimeout) {
  _busyTimeout = busyTimeout;
  // An open connection applies the new value at once; otherwise database() applies it when it
  // opens the file.
  if (_database) _database->setBusyTimeout(static_cast<int>(_busyTimeout.count()));
}

std::unique_ptr<LazyConnection> _openConnection(const std::string& company, DocumentsDirectoryProvider directory,
                                                std::chrono::milliseconds busyTimeout) {
  return std::make_unique<LazyConnection>(company, std::move(directory), busyTimeout);
}

LocalDatabase::LocalDatabase(std::unique_ptr<LazyConnection> connection) : _connection(std::move(connection)) {}

std::vector<const DbTable*> LocalDatabase::schema() const {
  // _migrate runs each table's create statement in this order.
  return {&_dbItems, &_dbDocuments, &_dbWorkOrderForm, &_dbWaitingRequests};
}

SQLite::Database& LocalDatabase::database() {
  auto& db = _connection->database();
  // _migrated is set only after _migrate returns, so a migration that throws is run again on the
  // next call.
  if (!_migrated) {
    _migrate(db);
    _migrated = true;
  }
  return db;
}

void LocalDatabase::_migrate(SQLite::Database& db) {
  // One transaction that holds the write lock from its start: another connection migrating the same file
  // waits for it and then finds the work done; a failed step leaves the file as it was for the next try.
  SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
  // A new file reads 0 here; its tables are then created with the current columns, the step loop
  // is skipped, and only the version is written.
  const int stored = db.execAndGet("PRAGMA user_version").getInt();
  // Whatever the version: a table that is missing is made, the others are left as they are.
  for (const auto* table : schema()) db.exec(table->createStatement());
  // Steps run from stored+1 up to schemaVersion; a file at version 1 runs step 2, the only step
  // that has work.
  if (stored > 0 && stored < schemaVersion) {
    for (int step = stored + 1; step <= schemaVersion; ++step) {
      if (step == 2) {
        // Only the columns still missing: a file may have them already. Column names ignore ASCII case.
        const std::string table = quoteIdentifier(_dbDocuments.sqlName());
        std::set<std::string> present;
        SQLite::Statement columns(db, "PRAGMA table_info(" + table + ")");
        while (columns.executeStep()) {
          std::string name = columns.getColumn("name").getString();
          // Lowercasing makes a stored column "Folder" match "folder", so no duplicate column is
          // added.
          for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
          present.insert(std::move(name));
        }
        for (const char* name : {"folder", "creator_employee_key"}) {
          if (present.contains(name)) continue;
          db.exec("ALTER TABLE " + table + " ADD COLUMN " + DbColumn{name, "TEXT"}.definition() + ";");
        }
      }
    }
  }
  // A file already at or above schemaVersion keeps its stored version.
  if (stored < schemaVersion) db.exec("PRAGMA user_version = " + std::to_string(schemaVersion));
  // If an exception leaves before this commit, the Transaction destructor rolls back, so the file
  // is left unchanged.
  transaction.commit();
}

}  // namespace pelmor_connection
