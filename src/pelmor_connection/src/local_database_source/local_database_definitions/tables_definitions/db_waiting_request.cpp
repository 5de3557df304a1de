/*
 * Maps one "db_waiting_requests" row between SQLite and DbWaitingRequest. readRow reads a selected
 * row by column name, update writes the present fields back by id, and hashCode, toString and
 * toJson give the value's hash and text forms. Date-times are stored as whole seconds, so a value
 * read back from the table has no sub-second part. Optional text fields become nullopt when the
 * column is NULL on read, and absent ones are skipped on write.
 */
#include "pelmor_connection/src/local_database_source/local_database_definitions/tables_definitions/db_waiting_request.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <functional>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "pelmor_connection/models/waiting_request/model/waiting_request.h"

namespace pelmor_connection {

namespace {

// Stored date-times are whole seconds since the epoch; a fraction is dropped toward zero.
int64_t waitingRequestStoredSeconds(const foundation::DateTime& value) {
  // Integer division truncates toward zero: 1'900'000 µs is stored as 1, and -1'500'000 µs as -1.
  return value.microsecondsSinceEpoch() / 1'000'000;
}

foundation::DateTime waitingRequestDateFromSeconds(int64_t seconds) {
  // A stored 90 becomes 90'000 milliseconds.
  return foundation::DateTime::fromMillisecondsSinceEpoch(seconds * 1000, false);
}

SQLite::Column waitingRequestColumn(const SQLite::Statement& row, const char* name) {
  return row.getColumn(name);
}

SQLite::Column waitingRequestRequired(const SQLite::Statement& row, const char* name) {
  // Used for NOT NULL columns, so a NULL there throws instead of being read as 0 or as empty text.
  auto column = row.getColumn(name);
  if (column.isNull()) throw foundation::FormatException(std::string("NULL in NOT NULL column ") + name);
  return column;
}

std::optional<std::string> waitingRequestText(const SQLite::Statement& row, const char* name) {
  const auto column = waitingRequestColumn(row, name);
  if (column.isNull()) return std::nullopt;
  return column.getString();
}

void hashInto(std::size_t& seed, std::size_t value) {
  // Shifts of the seed make both the value and its position in the sequence change the result, so
  // the same fields hashed in another order give a different hash.
  seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

std::string optionalText(const std::optional<std::string>& value) { return value ? *value : "null"; }

}  // namespace

std::size_t DbWaitingRequest::hashCode() const {
  std::size_t seed = 0;
  const std::hash<std::string> text;
  // An absent optional hashes to a fixed constant instead of being skipped, so an absent field
  // still moves the seed.
  const auto optionalHash = [&](const std::optional<std::string>& v) { return v ? text(*v) : 0x5bd1e995U; };
  const auto dateHash = [](const std::optional<foundation::DateTime>& v) {
    // The UTC flag is xored into the instant's hash, so two equal instants that differ only in
    // that flag usually hash apart.
    return v ? std::hash<int64_t>()(v->microsecondsSinceEpoch()) ^ (v->isUtc() ? 1U : 0U) : 0x27d4eb2dU;
  };
  hashInto(seed, std::hash<int64_t>()(id));
  hashInto(seed, optionalHash(employee));
  hashInto(seed, dateHash(insertionDateTime));
  hashInto(seed, dateHash(lastModifyDateTime));
  hashInto(seed, optionalHash(resourceKey));
  // Enumerations hash by their stored index, the same number that is written to the table.
  hashInto(seed, static_cast<std::size_t>(apiRequestToStored(apiRequest)));
  hashInto(seed, text(requestModel));
  hashInto(seed, static_cast<std::size_t>(requestStatusToStored(requestStatus)));
  hashInto(seed, std::hash<int64_t>()(requestCounter));
  hashInto(seed, optionalHash(recentErrorCode));
  return seed;
}

std::string DbWaitingRequest::toString() const {
  // Absent optionals print as null. Enumerations print through enumText, while toJson writes their
  // stored index.
  return "DbWaitingRequest(id: " + std::to_string(id) + ", employee: " + optionalText(employee) +
         ", insertionDateTime: " + insertionDateTime.toString() +
         ", lastModifyDateTime: " + (lastModifyDateTime ? lastModifyDateTime->toString() : "null") +
         ", resourceKey: " + optionalText(resourceKey) +
         ", apiRequest: " + foundation::model::enumText(apiRequest) + ", requestModel: " + requestModel +
         ", requestStatus: " + foundation::model::enumText(requestStatus) +
         ", requestCounter: " + std::to_string(requestCounter) +
         ", recentErrorCode: " + optionalText(recentErrorCode) + ")";
}

foundation::Json DbWaitingRequest::toJson() const {
  const auto optional = [](const std::optional<std::string>& v) {
    return v ? foundation::Json(*v) : foundation::Json();
  };
  foundation::Json json = foundation::Json::object();
  json["id"] = id;
  json["employee"] = optional(employee);
  // Milliseconds here, whereas the table stores seconds.
  json["insertionDateTime"] = insertionDateTime.millisecondsSinceEpoch();
  json["lastModifyDateTime"] = lastModifyDateTime
                                   ? foundation::Json(lastModifyDateTime->millisecondsSinceEpoch())
                                   : foundation::Json();
  json["resourceKey"] = optional(resourceKey);
  json["apiRequest"] = apiRequestToStored(apiRequest);
  json["requestModel"] = requestModel;
  json["requestStatus"] = requestStatusToStored(requestStatus);
  json["requestCounter"] = requestCounter;
  json["recentErrorCode"] = optional(recentErrorCode);
  return json;
}

DbWaitingRequest DbWaitingRequest::readRow(const SQLite::Statement& row) {
  // Read once before the initializer because both its NULL test and its value are needed.
  const auto lastModify = waitingRequestColumn(row, "last_modify_date_time");
  // Members are set by name in declaration order, as designated initializers require. A NULL in
  // any required column throws, and then no value is returned.
  return DbWaitingRequest{
      .id = waitingRequestRequired(row, "id").getInt64(),
      .employee = waitingRequestText(row, "employee"),
      .insertionDateTime =
          waitingRequestDateFromSeconds(waitingRequestRequired(row, "insertion_date_time").getInt64()),
      .lastModifyDateTime = lastModify.isNull()
                                ? std::nullopt
                                : std::optional(waitingRequestDateFromSeconds(lastModify.getInt64())),
      .resourceKey = waitingRequestText(row, "resource_key"),
      .apiRequest = apiRequestFromStored(waitingRequestRequired(row, "api_request").getInt64()),
      .requestModel = waitingRequestRequired(row, "request_model").getString(),
      .requestStatus = requestStatusFromStored(waitingRequestRequired(row, "request_status").getInt64()),
      .requestCounter = waitingRequestRequired(row, "request_counter").getInt64(),
      .recentErrorCode = waitingRequestText(row, "recent_error_code"),
  };
}

void DbWaitingRequest::update(SQLite::Database& database, int64_t whereId) const {
  using Value = std::variant<int64_t, std::string>;
  std::vector<std::pair<const char*, Value>> columns;
  // Only present optionals join the SET list, so an absent field keeps the stored value; nothing
  // here can set a column to NULL.
  if (employee) columns.emplace_back("employee", *employee);
  columns.emplace_back("insertion_date_time", waitingRequestStoredSeconds(insertionDateTime));
  if (lastModifyDateTime)
    columns.emplace_back("last_modify_date_time", waitingRequestStoredSeconds(*lastModifyDateTime));
  if (resourceKey) columns.emplace_back("resource_key", *resourceKey);
  columns.emplace_back("api_request", apiRequestToStored(apiRequest));
  columns.emplace_back("request_model", requestModel);
  columns.emplace_back("request_status", requestStatusToStored(requestStatus));
  columns.emplace_back("request_counter", requestCounter);
  if (recentErrorCode) columns.emplace_back("recent_error_code", *recentErrorCode);

  // Column names are fixed literals written in quotes directly, and the table name matches
  // DbWaitingRequestsTable::sqlName.
  std::string sql = "UPDATE \"db_waiting_requests\" SET ";
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) sql += ", ";
    sql += std::string("\"") + columns[i].first + "\" = ?";
  }
  sql += " WHERE \"id\" = ?";
  SQLite::Statement statement(database, sql);
  // Placeholders bind 1..n in list order and the id goes last. With all four optionals absent,
  // five columns bind ?1 to ?5 and whereId binds ?6; with all present, nine columns bind and
  // whereId takes ?10.
  int index = 1;
  for (const auto& [name, value] : columns) {
    if (const auto* number = std::get_if<int64_t>(&value)) {
      statement.bind(index++, *number);
    } else {
      statement.bind(index++, std::get<std::string>(value));
    }
  }
  statement.bind(index, whereId);
  // An id that matches no row updates nothing; SQL does not treat that as an error.
  statement.exec();
}

}  // namespace pelmor_connection
