/*
 * Keeps one LocalDatabase for each company name. The constructor starts a scan of the documents
 * directory whose result fills the registry, and getDatabase registers any other name when it is
 * asked for. Both paths add entries through _addNewDatabase, which also records insertion order.
 */
#include "pelmor_connection/src/local_database_source/local_database_definitions/local_database_accessor.h"

#include <QtGlobal>

#include "foundation/errors.h"

namespace pelmor_connection {

namespace {

QCoro::Task<> runScan(LocalDatabaseAccessor* accessor) {
  try {
    // A scan failure is only logged here, so it never reaches whoever built the accessor.
    co_await accessor->init();
  } catch (const std::exception& error) {
    qWarning("Offline database scan failed: %s", foundation::describe(error).c_str());
  }
}

}  // namespace

LocalDatabaseAccessor::LocalDatabaseAccessor(DocumentsDirectoryProvider directory,
                                             std::chrono::milliseconds busyTimeout)
    : _directory(std::move(directory)), _busyTimeout(busyTimeout) {
  (void)runScan(this);
}

QCoro::Task<> LocalDatabaseAccessor::init() {
  auto found = co_await getCompaniesDatabaseList(_directory);
  // _foundCompanies keeps the scan's list as found, duplicates included; only names not yet
  // registered are added.
  _foundCompanies = found;
  for (const auto& company : found) {
    if (!_databases.contains(company)) _addNewDatabase(company);
  }
}

LocalDatabase& LocalDatabaseAccessor::getDatabase(const std::string& company) {
  if (!_databases.contains(company)) _addNewDatabase(company);
  return *_databases.at(company);
}

void LocalDatabaseAccessor::_addNewDatabase(const std::string& company) {
  try {
    // This only builds the LazyConnection and opens no file, so any exception comes from
    // construction and is reported as UnimplementedError.
    auto database = std::make_unique<LocalDatabase>(_openConnection(company, _directory, _busyTimeout));
    _databases.emplace(company, std::move(database));
    _order.push_back(company);
  } catch (...) {
    throw foundation::UnimplementedError();
  }
}

}  // namespace pelmor_connection
