/*
 * Builds SQL text from a table descriptor: quoted identifiers, column definitions, the CREATE
 * statement and the SELECT column list. It also holds the key length check and a hash that agrees
 * with operator==.
 */
#include "pelmor_connection/src/local_database_source/local_database_definitions/tables_definitions/db_table.h"

#include <functional>

#include <QString>

#include "foundation/errors.h"

namespace pelmor_connection {

std::string quoteIdentifier(std::string_view name) {
  std::string quoted = "\"";
  for (const char c : name) {
    // Doubling is SQL's escape for a quote inside a quoted identifier: a"b becomes "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string DbColumn::definition() const {
  std::string text = quoteIdentifier(name) + " " + sqlType + (nullable ? " NULL" : " NOT NULL");
  if (!constraint.empty()) text += " " + constraint;
  return text;
}

std::string DbTable::createStatement() const {
  // IF NOT EXISTS leaves an existing table as it is, even when its columns differ from columns().
  std::string sql = "CREATE TABLE IF NOT EXISTS " + quoteIdentifier(sqlName()) + " (";
  bool first = true;
  for (const auto& column : columns()) {
    if (!first) sql += ", ";
    first = false;
    sql += column.definition();
  }
  if (const auto key = keyColumn(); !key.empty()) sql += ", PRIMARY KEY (" + quoteIdentifier(key) + ")";
  sql += ");";
  return sql;
}

std::string DbTable::selectColumns() const {
  std::string list;
  for (const auto& column : columns()) {
    if (!list.empty()) list += ", ";
    const std::string name = quoteIdentifier(column.name);
    list += name + " AS " + name;
  }
  return list;
}

void DbTable::validateKey(const std::string& column, std::string_view value) const {
  for (const auto& c : columns()) {
    if (c.name != column || c.maxLength == 0) continue;
    // Length is counted in UTF-16 code units, so "ä" counts 1 and a character outside the Basic
    // Multilingual Plane counts 2. A 33-unit key on a column with maxLength 32 throws. A column
    // name that is not in the list checks nothing.
    const auto length = static_cast<std::size_t>(
        QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())).size());
    if (length < 1) throw foundation::FormatException(column + ": Must at least be 1 characters long.");
    if (length > c.maxLength) {
      throw foundation::FormatException(column + ": Must at most be " + std::to_string(c.maxLength) +
                                        " characters long.");
    }
  }
}

// Only the name is hashed; equal tables share a name, so equal tables always share a hash.
std::size_t DbTable::hashCode() const { return std::hash<std::string>{}(sqlName()); }

}  // namespace pelmor_connection
