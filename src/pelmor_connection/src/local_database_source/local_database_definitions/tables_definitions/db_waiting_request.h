#pragma once
// One row of "db_waiting_requests". Absent optional fields are left unchanged when the row is written back.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "pelmor_connection/models/waiting_request/enums/api_request_enum.h"
#include "pelmor_connection/models/waiting_request/enums/request_status_enum.h"

namespace SQLite {
class Statement;
class Database;
}  // namespace SQLite

namespace pelmor_connection {

struct DbWaitingRequest {
  int64_t id = 0;
  std::optional<std::string> employee;
  foundation::DateTime insertionDateTime;
  std::optional<foundation::DateTime> lastModifyDateTime;
  std::optional<std::string> resourceKey;
  ApiRequest apiRequest = ApiRequest::patchWorkOrderForm;
  std::string requestModel;
  RequestStatus requestStatus = RequestStatus::waitingForSend;
  int64_t requestCounter = 0;
  std::optional<std::string> recentErrorCode;

  bool operator==(const DbWaitingRequest&) const = default;
  std::size_t hashCode() const;
  // "DbWaitingRequest(id: 1, employee: null, ...)"
  std::string toString() const;
  // Date-times as milliseconds since the epoch, the enumerations as their index.
  foundation::Json toJson() const;

  // Reads the current row of a select of the table's columns, by name. Fails on NULL in a NOT NULL column and on an
  // enumeration index outside its enumeration.
  static DbWaitingRequest readRow(const SQLite::Statement& row);
  // UPDATE of the present fields WHERE id = the given id; the column "id" itself is never written.
  void update(SQLite::Database& database, int64_t whereId) const;
};

}  // namespace pelmor_connection
