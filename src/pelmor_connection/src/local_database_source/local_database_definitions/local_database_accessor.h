#pragma once
// The registry of company databases: filled by the start-up scan of the application-documents directory
// and on demand. Databases are never closed or removed.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pelmor_connection/src/local_database_source/local_database_definitions/local_database.h"

namespace pelmor_connection {

class LocalDatabaseAccessor {
 public:
  // Starts the scan at once. Every database's statements wait for another connection's lock at most
  // busyTimeout.
  explicit LocalDatabaseAccessor(DocumentsDirectoryProvider directory = defaultDocumentsDirectory(),
                                 std::chrono::milliseconds busyTimeout = LazyConnection::defaultBusyTimeout);
  LocalDatabaseAccessor(const LocalDatabaseAccessor&) = delete;
  LocalDatabaseAccessor& operator=(const LocalDatabaseAccessor&) = delete;

  QCoro::Task<> init();

  // Registers the company first when it is missing.
  LocalDatabase& getDatabase(const std::string& company);

  const std::vector<std::string>& foundCompanies() const { return _foundCompanies; }
  // Company names in insertion order.
  const std::vector<std::string>& companies() const { return _order; }
  bool contains(const std::string& company) const { return _databases.contains(company); }

 private:
  void _addNewDatabase(const std::string& company);

  DocumentsDirectoryProvider _directory;
  std::chrono::milliseconds _busyTimeout;
  std::vector<std::string> _foundCompanies;
  std::map<std::string, std::unique_ptr<LocalDatabase>> _databases;
  std::vector<std::string> _order;
};

}  // namespace pelmor_connection
