/*
 * Shared SQL building for the local handlers. Each SqlTerm pairs a WHERE fragment with the texts
 * for its ? placeholders in the order they appear, so terms can be nested with all and any and
 * still be bound from position 1. selectStatement joins a filter with ordering and an optional
 * LIMIT/OFFSET, and getTotalCount counts a table's rows.
 */
#include "pelmor_connection/src/local_database_source/local_database_handlers/local_database_handler.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

#include "foundation/service_locator.h"
#include "pelmor_connection/src/local_database_source/local_database_definitions/local_database_accessor.h"

namespace pelmor_connection {

namespace {

SqlTerm joinTerms(const std::vector<SqlTerm>& terms, const char* op) {
  SqlTerm joined;
  joined.sql = "(";
  bool first = true;
  for (const auto& term : terms) {
    // Parameters are appended in the same order as the text, which keeps placeholders and values
    // aligned. For example, all of "a = ?" and any of two LIKE terms gives "(a = ? AND (b LIKE ?
    // OR c LIKE ?))" with three values.
    if (!first) joined.sql += op;
    first = false;
    joined.sql += term.sql;
    joined.parameters.insert(joined.parameters.end(), term.parameters.begin(), term.parameters.end());
  }
  joined.sql += ")";
  return joined;
}

}  // namespace

SqlTerm SqlTerm::all(const std::vector<SqlTerm>& terms) { return joinTerms(terms, " AND "); }
SqlTerm SqlTerm::any(const std::vector<SqlTerm>& terms) { return joinTerms(terms, " OR "); }

void SqlTerm::bind(SQLite::Statement& statement) const {
  int index = 1;
  // Binding starts at 1, so extra placeholders after the filter, such as LIMIT, start at
  // parameters.size() + 1.
  for (const auto& parameter : parameters) statement.bind(index++, parameter);
}

LocalDatabase& LocalDatabaseHandler::getLocalDatabase(const std::string& company) {
  return foundation::ServiceLocator::instance().get<LocalDatabaseAccessor>()->getDatabase(company);
}

QCoro::Task<int64_t> LocalDatabaseHandler::getTotalCount(LocalDatabase& database, const DbTable& table) {
  SQLite::Statement count(database.database(), "SELECT COUNT(*) FROM " + quoteIdentifier(table.sqlName()));
  // If no row or a NULL comes back, the result is 0 instead of an error.
  if (!count.executeStep() || count.getColumn(0).isNull()) co_return 0;
  co_return count.getColumn(0).getInt64();
}

SqlTerm LocalDatabaseHandler::_anyValue(const std::string& column) {
  const auto c = quoteIdentifier(column);
  // True for every value, NULL included, and binds nothing, so an absent input changes neither the
  // selected rows nor the placeholder count.
  return {"(" + c + " IS NULL OR " + c + " IS NOT NULL)", {}};
}

SqlTerm LocalDatabaseHandler::isContainingStringValue(const std::string& column,
                                                      const std::optional<std::string>& value) {
  if (!value || value->empty()) return _anyValue(column);
  return containsText(column, *value);
}

SqlTerm LocalDatabaseHandler::containsText(const std::string& column, const std::string& text) {
  std::string pattern = "%";
  for (const char c : text) {
    if (c == '%' || c == '_' || c == '\\') pattern += '\\';
    pattern += c;
  }
  pattern += '%';
  return {quoteIdentifier(column) + " LIKE ? ESCAPE '\\'", {std::move(pattern)}};
}

SqlTerm LocalDatabaseHandler::isInStringSet(const std::string& column,
                                            const std::optional<std::vector<std::string>>& values) {
  if (!values) return _anyValue(column);
  const auto c = quoteIdentifier(column);
  // NULL always passes. An empty list gives IN (), which SQLite accepts and which matches nothing,
  // so only NULL rows remain.
  SqlTerm term{"(" + c + " IS NULL OR " + c + " IN (", *values};
  for (std::size_t i = 0; i < values->size(); ++i) term.sql += i == 0 ? "?" : ", ?";
  term.sql += "))";
  return term;
}

SqlTerm LocalDatabaseHandler::isEqualStringValue(const std::string& column, const std::optional<std::string>& value) {
  if (!value) return _anyValue(column);
  // A NULL column never equals a value, so once a value is given, rows with NULL in this column
  // drop out.
  return {quoteIdentifier(column) + " = ?", {*value}};
}

std::string LocalDatabaseHandler::selectStatement(const DbTable& table, const SqlTerm& filter,
                                                  const std::vector<SqlOrder>& order, bool limited) {
  std::string sql =
      "SELECT " + table.selectColumns() + " FROM " + quoteIdentifier(table.sqlName()) + " WHERE " + filter.sql;
  if (!order.empty()) {
    sql += " ORDER BY ";
    for (std::size_t i = 0; i < order.size(); ++i) {
      if (i > 0) sql += ", ";
      sql += quoteIdentifier(order[i].column) + (order[i].descending ? " DESC" : " ASC");
    }
  }
  // These two placeholders come after the filter's, so callers bind them after filter.bind.
  if (limited) sql += " LIMIT ? OFFSET ?";
  return sql;
}

}  // namespace pelmor_connection
