/*
 * Three fixed table descriptors whose names and column lists are function-local statics, built
 * once on first call and returned by reference for the rest of the program;
 * DbTable::createStatement and selectColumns read the columns in the order listed.
 */
#include "pelmor_connection/src/local_database_source/local_database_definitions/tables_definitions/db_simple_tables.h"

namespace pelmor_connection {

const std::string& DbItemsTable::sqlName() const {
  static const std::string name = "db_items";
  return name;
}

const std::vector<DbColumn>& DbItemsTable::columns() const {
  // Entries fill DbColumn as name, type, nullable, constraint, maxLength; omitted ones stay
  // nullable with no constraint and no length rule. The "favourite" CHECK still admits NULL, since
  // SQL treats an unknown CHECK result as passing.
  static const std::vector<DbColumn> list = {
      {"key", "TEXT", false, "", 32},
      {"record_type", "TEXT"},
      {"unit", "TEXT"},
      {"price", "REAL"},
      {"description", "TEXT"},
      {"currency", "TEXT"},
      {"reference_number", "TEXT"},
      {"favourite", "INTEGER", true, "CHECK (\"favourite\" IN (0, 1))"},
  };
  return list;
}

const std::string& DbWorkOrderFormTable::sqlName() const {
  static const std::string name = "db_work_order_form";
  return name;
}

const std::vector<DbColumn>& DbWorkOrderFormTable::columns() const {
  static const std::vector<DbColumn> list = {
      {"document_number", "TEXT", false, "", 32},
      {"print_view", "TEXT"},
      {"editable_fields_values", "TEXT"},
      {"images", "TEXT"},
  };
  return list;
}

const std::string& DbWaitingRequestsTable::sqlName() const {
  static const std::string name = "db_waiting_requests";
  return name;
}

const std::vector<DbColumn>& DbWaitingRequestsTable::columns() const {
  // "id" carries its own PRIMARY KEY, and keyColumn is empty for this table, so createStatement
  // adds no second PRIMARY KEY clause, which SQLite would reject.
  static const std::vector<DbColumn> list = {
      {"id", "INTEGER", false, "PRIMARY KEY AUTOINCREMENT"},
      {"employee", "TEXT"},
      {"insertion_date_time", "INTEGER", false},
      {"last_modify_date_time", "INTEGER"},
      {"resource_key", "TEXT"},
      {"api_request", "INTEGER", false},
      {"request_model", "TEXT", false},
      {"request_status", "INTEGER", false},
      {"request_counter", "INTEGER", false},
      {"recent_error_code", "TEXT"},
  };
  return list;
}

}  // namespace pelmor_connection
