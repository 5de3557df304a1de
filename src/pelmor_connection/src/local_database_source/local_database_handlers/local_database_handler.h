#pragma once
// The local side of the data accessors: the shared helpers of every local handler and the filter terms they
// build. Every value reaches SQL as a bound parameter.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QCoro/QCoroTask>

#include "pelmor_connection/src/local_database_source/local_database_definitions/local_database.h"

namespace SQLite {
class Statement;
}

namespace pelmor_connection {

// A boolean SQL expression with its parameters, in placeholder order.
struct SqlTerm {
  std::string sql;
  std::vector<std::string> parameters;

  static SqlTerm all(const std::vector<SqlTerm>& terms);  // AND
  static SqlTerm any(const std::vector<SqlTerm>& terms);  // OR
  // Binds the parameters to the statement from index 1 on.
  void bind(SQLite::Statement& statement) const;
};

// An ORDER BY term.
struct SqlOrder {
  std::string column;
  bool descending = false;
};

class LocalDatabaseHandler {
 public:
  // The company's database from the registered LocalDatabaseAccessor.
  static LocalDatabase& getLocalDatabase(const std::string& company);
  // COUNT(*) of the whole table.
  static QCoro::Task<int64_t> getTotalCount(LocalDatabase& database, const DbTable& table);
  static int validateLimit() { return 5; }

  static SqlTerm isContainingStringValue(const std::string& column, const std::optional<std::string>& value);
  // The column contains the text literally: "%", "_" and the escape character (a backslash) in it match
  // only themselves.
  static SqlTerm containsText(const std::string& column, const std::string& text);
  static SqlTerm isInStringSet(const std::string& column, const std::optional<std::vector<std::string>>& values);
  static SqlTerm isEqualStringValue(const std::string& column,
                                    const std::optional<std::string>& value = std::nullopt);

  // SELECT <the table's columns> FROM table WHERE filter [ORDER BY ...] LIMIT ? OFFSET ?
  static std::string selectStatement(const DbTable& table, const SqlTerm& filter,
                                     const std::vector<SqlOrder>& order, bool limited);

 protected:
  static SqlTerm _anyValue(const std::string& column);
};

class LocalDatabaseItemsHandler : public LocalDatabaseHandler {};

// The local handler of every accessor without local storage.
class LocalDatabaseNotUsedHandler : public LocalDatabaseHandler {};

}  // namespace pelmor_connection
