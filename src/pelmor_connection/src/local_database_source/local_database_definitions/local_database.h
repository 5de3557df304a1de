#pragma once
// One company's offline SQLite database: the file "wdApp<company>.sqlite" in the application-documents
// directory, opened, created and migrated on its first statement.

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCoro/QCoroTask>

#include "pelmor_connection/src/local_database_source/local_database_definitions/tables_definitions/db_documents_table.h"
#include "pelmor_connection/src/local_database_source/local_database_definitions/tables_definitions/db_simple_tables.h"

namespace SQLite {
class Database;
}

namespace pelmor_connection {

// The application-documents directory; nothing when the platform has none. Replaceable for tests.
using DocumentsDirectoryProvider = std::function<std::optional<std::string>()>;
DocumentsDirectoryProvider defaultDocumentsDirectory();

// "wdApp" + company + ".sqlite"; nothing for a company text that could leave the directory or make no valid
// file name (empty, ".", "..", a slash, a backslash or NUL).
std::optional<std::string> composeFileName(const std::string& company);
// The company part of a database file name; the empty text for any other name.
std::string getCompanyName(const std::string& fileName);
// The company names of the database files in the directory, in listing order, duplicates kept. Throws
// when the directory is unknown or cannot be listed.
QCoro::Task<std::vector<std::string>> getCompaniesDatabaseList(const DocumentsDirectoryProvider& directory);

// The file of one company, opened on first use.
class LazyConnection {
 public:
  // How long a statement waits for a lock that another connection holds before it fails. Statements run
  // on the event loop, so this is the longest the window stays still for one; the work fails and is
  // tried again later.
  static constexpr std::chrono::milliseconds defaultBusyTimeout{250};

  LazyConnection(std::string company, DocumentsDirectoryProvider directory,
                 std::chrono::milliseconds busyTimeout = defaultBusyTimeout);
  ~LazyConnection();
  LazyConnection(const LazyConnection&) = delete;
  LazyConnection& operator=(const LazyConnection&) = delete;

  // The open database; opens (and creates) the file first. A missing directory or a refused company text
  // fails now and on every later call; a failure of SQLite to open is tried again next time.
  SQLite::Database& database();
  bool isOpen() const { return _database != nullptr; }
  const std::string& company() const { return _company; }
  // How long each statement waits for another connection's lock, from now on.
  std::chrono::milliseconds busyTimeout() const { return _busyTimeout; }
  void setBusyTimeout(std::chrono::milliseconds busyTimeout);

 private:
  std::string _company;
  DocumentsDirectoryProvider _directory;
  std::chrono::milliseconds _busyTimeout;
  std::optional<std::string> _path;
  std::exception_ptr _finalFailure;
  std::unique_ptr<SQLite::Database> _database;
};

std::unique_ptr<LazyConnection> _openConnection(
    const std::string& company, DocumentsDirectoryProvider directory,
    std::chrono::milliseconds busyTimeout = LazyConnection::defaultBusyTimeout);

class LocalDatabase {
 public:
  static constexpr int schemaVersion = 2;

  explicit LocalDatabase(std::unique_ptr<LazyConnection> connection);

  const DbItemsTable& dbItems() const { return _dbItems; }
  const DbDocumentsTable& dbDocuments() const { return _dbDocuments; }
  const DbWorkOrderFormTable& dbWorkOrderForm() const { return _dbWorkOrderForm; }
  const DbWaitingRequestsTable& dbWaitingRequests() const { return _dbWaitingRequests; }
  // The four tables in creation order.
  std::vector<const DbTable*> schema() const;

  // The open, migrated database for one statement. Failures to open or migrate surface here.
  SQLite::Database& database();
  bool isOpen() const { return _connection->isOpen() && _migrated; }
  // How long each statement waits for another connection's lock, from now on.
  std::chrono::milliseconds lockWait() const { return _connection->busyTimeout(); }
  void setLockWait(std::chrono::milliseconds lockWait) { _connection->setBusyTimeout(lockWait); }

 private:
  void _migrate(SQLite::Database& db);

  std::unique_ptr<LazyConnection> _connection;
  bool _migrated = false;
  DbItemsTable _dbItems;
  DbDocumentsTable _dbDocuments;
  DbWorkOrderFormTable _dbWorkOrderForm;
  DbWaitingRequestsTable _dbWaitingRequests;
};

}  // namespace pelmor_connection
