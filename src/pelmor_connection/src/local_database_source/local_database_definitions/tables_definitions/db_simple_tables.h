#pragma once
// The tables that no query of this program reads yet: items, work-order forms and waiting requests.

#include "pelmor_connection/src/local_database_source/local_database_definitions/tables_definitions/db_table.h"

namespace pelmor_connection {

class DbItemsTable : public DbTable {
 public:
  const std::string& sqlName() const override;
  const std::vector<DbColumn>& columns() const override;
  std::string keyColumn() const override { return "key"; }
};

class DbWorkOrderFormTable : public DbTable {
 public:
  const std::string& sqlName() const override;
  const std::vector<DbColumn>& columns() const override;
  std::string keyColumn() const override { return "document_number"; }
};

class DbWaitingRequestsTable : public DbTable {
 public:
  const std::string& sqlName() const override;
  const std::vector<DbColumn>& columns() const override;
  std::string keyColumn() const override { return {}; }  // "id" is AUTOINCREMENT
};

}  // namespace pelmor_connection
