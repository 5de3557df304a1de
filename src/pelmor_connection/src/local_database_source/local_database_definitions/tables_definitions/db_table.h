#pragma once
// Descriptors of the offline database tables: name, columns in table order, key column, and the CREATE
// statement made of them.

#include <cstddef>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace pelmor_connection {

struct DbColumn {
  std::string name;
  std::string sqlType;  // "TEXT", "INTEGER", "REAL"
  bool nullable = true;
  std::string constraint;  // written after NULL / NOT NULL; may be empty
  // Text keys: 1 to maxLength UTF-16 code units; 0 when the column has no length rule.
  std::size_t maxLength = 0;

  // "name" TYPE NULL|NOT NULL [constraint]
  std::string definition() const;
};

// The identifier in double quotes, inner quotes doubled.
std::string quoteIdentifier(std::string_view name);

class DbTable {
 public:
  virtual ~DbTable() = default;

  virtual const std::string& sqlName() const = 0;
  virtual const std::vector<DbColumn>& columns() const = 0;
  // The column of the table key constraint; empty when the key is an auto-increment column.
  virtual std::string keyColumn() const = 0;

  // CREATE TABLE IF NOT EXISTS "name" (columns[, PRIMARY KEY ("key")]);
  std::string createStatement() const;
  // The columns of a whole row for SELECT, each named as in the list above ("name" AS "name"): a file
  // whose column is spelt in other letter case, or that another connection changed, reads the same.
  std::string selectColumns() const;

  // FormatException naming the column when a key text breaks its length rule.
  void validateKey(const std::string& column, std::string_view value) const;

  bool operator==(const DbTable& other) const {
    return typeid(*this) == typeid(other) && sqlName() == other.sqlName();
  }
  std::size_t hashCode() const;
};

}  // namespace pelmor_connection
