#pragma once

#include <string>

#include "pelmor_connection/models/document/model/document_model.h"
#include "pelmor_connection/src/local_database_source/local_database_definitions/tables_definitions/db_table.h"

namespace SQLite {
class Statement;
}

namespace pelmor_connection {

class DbDocumentsTable : public DbTable {
 public:
  const std::string& sqlName() const override;
  const std::vector<DbColumn>& columns() const override;
  std::string keyColumn() const override { return "document_number"; }

  // The current row of a select, columns found by name (prefix + column name). Throws when a NOT NULL
  // column is NULL, when document_type cannot be read, or when a JSON column holds unreadable text.
  DocumentModel readRow(const SQLite::Statement& row, const std::string& prefix = {}) const;
};

}  // namespace pelmor_connection
