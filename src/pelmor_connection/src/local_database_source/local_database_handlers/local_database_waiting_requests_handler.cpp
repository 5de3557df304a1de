/*
 * Keeps the offline queue of waiting requests in a company's local database: it lists one
 * employee's rows, deletes a delivered row and records failed attempts, rejecting rows once a
 * counter passes its limit. Each public coroutine wraps its database work in a try block, reports
 * any std::exception through logWaitingRequestsFailure and then, after the handler has finished,
 * throws IApiException::localDatabase(). handleFailedRequest reads and builds the new row in one
 * step and writes it in a second; when the written status is rejectLimitReached it goes on to
 * changeStatusesForGivenKey. The set of rows already reported unreadable belongs to the handler
 * object, so it lasts as long as that object.
 */
#include "pelmor_connection/src/local_database_source/local_database_handlers/local_database_waiting_requests_handler.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <exception>
#include <optional>

#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "foundation/json_value.h"
#include "foundation/service_locator.h"
#include "pelmor_connection/logging.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"
#include "pelmor_connection/models/commons/error/error_model.h"
#include "pelmor_connection/src/local_database_source/local_database_definitions/tables_definitions/db_waiting_request.h"

namespace pelmor_connection {

namespace {

// Looks up the API client through the service locator and calls its onErrorLog only when both the
// client and the callback are set, with std::nullopt as the second argument. A throw from the
// lookup or the callback is swallowed, so it never takes the place of the caller's own error.
void logWaitingRequestsFailure(const std::exception& error, const std::string& text) {
  try {
    const auto client = foundation::ServiceLocator::instance().get<SorvaneApiClient>();
    if (client && client->onErrorLog) client->onErrorLog(error, std::nullopt, text);
  } catch (const std::exception&) {
    // Without a client there is nobody to tell; the caller still raises.
  }
}

// SELECT of whole rows of the queue WHERE the condition.
std::string selectWaitingRequestsWhere(LocalDatabase& database, const std::string& condition) {
  // The condition is appended verbatim after WHERE, so callers put their ORDER BY clause into it.
  // Only the column list comes from the table definition.
  return "SELECT " + database.dbWaitingRequests().selectColumns() + " FROM \"db_waiting_requests\" WHERE " +
         condition;
}

// The column name goes through quoteIdentifier and the value is bound as parameter 1. Unlike
// _readableWaitingRequests, a row that readRow cannot read throws out of here and aborts the whole
// read.
std::vector<DbWaitingRequest> selectWaitingRequests(LocalDatabase& database, const std::string& column,
                                                    const std::string& value) {
  SQLite::Statement select(database.database(), selectWaitingRequestsWhere(
                                                    database, quoteIdentifier(column) + " = ? ORDER BY \"id\" ASC"));
  select.bind(1, value);
  std::vector<DbWaitingRequest> rows;
  while (select.executeStep()) rows.push_back(DbWaitingRequest::readRow(select));
  return rows;
}

}  // namespace

// Returns the errorCode of the parsed ErrorModel, which may itself be empty. It is called inside
// handleFailedRequest's read block, so a throw here counts as a read failure and nothing is
// written.
std::optional<std::string> LocalDatabaseWaitingRequestsHandler::recentErrorCodeOf(
    const IApiException& exception) {
  const auto& message = exception.messageText();
  if (!message) return std::nullopt;
  const foundation::Json body = foundation::parseJsonText(*message);
  if (!body.is_object()) throw foundation::FormatException("error body is not a JSON object");
  return ErrorModel::fromJson(body).errorCode();
}

// A null clock falls back to the system clock, so _clock is never null afterwards.
LocalDatabaseWaitingRequestsHandler::LocalDatabaseWaitingRequestsHandler(
    std::shared_ptr<foundation::Clock> clock)
    : _clock(clock ? std::move(clock) : foundation::systemClock()) {}

QCoro::Task<std::vector<WaitingRequest>> LocalDatabaseWaitingRequestsHandler::getWaitingRequestsList(
    std::string company, std::string employee) {
  std::vector<WaitingRequest> requests;
  bool failed = false;
  try {
    for (const auto& row : _readableWaitingRequests(company, employee)) {
      // Only the listed fields are copied into the public model. The employee, insertionDateTime
      // and recentErrorCode of the stored row are left out.
      requests.push_back(WaitingRequest{.id = row.id,
                                        .lastModifyDateTime = row.lastModifyDateTime,
                                        .resourceKey = row.resourceKey,
                                        .apiRequest = row.apiRequest,
                                        .requestModel = row.requestModel,
                                        .requestStatus = row.requestStatus,
                                        .requestCounter = row.requestCounter});
    }
  } catch (const std::exception& error) {
    failed = true;
    logWaitingRequestsFailure(error, "getWaitingRequestsList company:" + company + " employee:" + employee +
                                         " exception when reading from db");
  }
  // The flag lets the IApiException be thrown after the catch handler has finished logging.
  if (failed) throw IApiException::localDatabase();
  co_return requests;
}

std::vector<DbWaitingRequest> LocalDatabaseWaitingRequestsHandler::_readableWaitingRequests(
    const std::string& company, const std::string& employee) {
  auto& database = getLocalDatabase(company);
  SQLite::Statement select(database.database(),
                           selectWaitingRequestsWhere(database, "\"employee\" = ? ORDER BY \"id\" ASC"));
  select.bind(1, employee);
  std::vector<DbWaitingRequest> rows;
  // The row stays in the table; the rest of the queue goes on without it.
  const auto skip = [&](const std::exception& error) {
    const int64_t id = select.getColumn("id").getInt64();
    if (!_reportedRows.emplace(company, id).second) return;
    const std::string text = "getWaitingRequestsList company:" + company + " employee:" + employee +
                             " skipped unreadable row id:" + std::to_string(id);
    qCWarning(lcPelmorConnection).noquote() << QString::fromStdString(text) << "-" << error.what();
    logWaitingRequestsFailure(error, text);
  };
  while (select.executeStep()) {
    try {
      // Only FormatException and RangeError skip a row. Any other exception leaves this loop and
      // fails the whole list in getWaitingRequestsList.
      rows.push_back(DbWaitingRequest::readRow(select));
    } catch (const foundation::FormatException& error) {
      skip(error);
    } catch (const foundation::RangeError& error) {
      skip(error);
    }
  }
  return rows;
}

QCoro::Task<> LocalDatabaseWaitingRequestsHandler::deleteRequest(std::string company, int64_t requestId) {
  bool failed = false;
  try {
    SQLite::Statement remove(getLocalDatabase(company).database(),
                             "DELETE FROM \"db_waiting_requests\" WHERE \"id\" = ?");
    remove.bind(1, requestId);
    remove.exec();
  } catch (const std::exception& error) {
    failed = true;
    logWaitingRequestsFailure(error, "deleteRequest requestId:" + std::to_string(requestId) +
                                         " company:" + company + " exception deleting from db");
  }
  if (failed) throw IApiException::localDatabase();
  co_return;
}

QCoro::Task<> LocalDatabaseWaitingRequestsHandler::handleFailedRequest(std::string company, int64_t requestId,
                                                                       IApiException exception) {
  const std::string context =
      "handleFailedRequest requestId:" + std::to_string(requestId) + " company:" + company;
  std::optional<DbWaitingRequest> updated;
  bool failed = false;
  try {
    auto& database = getLocalDatabase(company);
    SQLite::Statement select(database.database(), selectWaitingRequestsWhere(database, "\"id\" = ?"));
    select.bind(1, requestId);
    // Exactly one row must match. Zero rows or a second row both raise StateError, which the catch
    // below turns into a database failure.
    if (!select.executeStep())
      throw foundation::StateError("no waiting request with id " + std::to_string(requestId));
    const DbWaitingRequest row = DbWaitingRequest::readRow(select);
    if (select.executeStep())
      throw foundation::StateError("more than one waiting request with id " + std::to_string(requestId));
    // Example: a stored counter of 20 becomes 21, which is more than 20, so the status becomes
    // rejectLimitReached. A stored counter of 19 becomes 20 and keeps its status.
    const int64_t counter = row.requestCounter + 1;
    updated = DbWaitingRequest{
        .id = row.id,
        .employee = std::nullopt,
        .insertionDateTime = row.insertionDateTime,
        .lastModifyDateTime = _clock->now().toLocal(),
        .resourceKey = row.resourceKey,
        .apiRequest = row.apiRequest,
        .requestModel = row.requestModel,
        .requestStatus =
            counter > requestCounterLimit ? RequestStatus::rejectLimitReached : row.requestStatus,
        .requestCounter = counter,
        .recentErrorCode = recentErrorCodeOf(exception),
    };
  } catch (const std::exception& error) {
    failed = true;
    logWaitingRequestsFailure(error, context + " exception when reading from db");
  }
  if (failed) throw IApiException::localDatabase();

  try {
    // The update is keyed on requestId, the same id the row was read by.
    updated->update(getLocalDatabase(company).database(), requestId);
    if (updated->requestStatus == RequestStatus::rejectLimitReached && updated->resourceKey) {
      // This runs whenever the written status is rejectLimitReached and a resource key exists.
      // That includes a row that was already rejected before this call.
      co_await changeStatusesForGivenKey(company, *updated->resourceKey);
    }
  } catch (const std::exception& error) {
    failed = true;
    logWaitingRequestsFailure(error, context + " exception when updating db");
  }
  if (failed) throw IApiException::localDatabase();
}

QCoro::Task<> LocalDatabaseWaitingRequestsHandler::changeStatusesForGivenKey(std::string company,
                                                                             std::string resourceKey) {
  const std::string context = "changeStatusesForGivenKey key:" + resourceKey + " company:" + company;
  std::vector<DbWaitingRequest> rows;
  bool failed = false;
  try {
    // All rows of the key are read first, for every employee, and updated only after the read has
    // fully succeeded.
    rows = selectWaitingRequests(getLocalDatabase(company), "resource_key", resourceKey);
  } catch (const std::exception& error) {
    failed = true;
    logWaitingRequestsFailure(error, context + " exception when reading from db");
  }
  if (failed) throw IApiException::localDatabase();

  for (const auto& row : rows) {
    try {
      DbWaitingRequest rejected = row;
      rejected.employee = std::nullopt;
      rejected.requestStatus = RequestStatus::rejectLimitReached;
      rejected.lastModifyDateTime = _clock->now().toLocal();
      // Each row is written with its own update call. Rows updated before a failure keep their new
      // status, and the loop stops at the first failure.
      rejected.update(getLocalDatabase(company).database(), row.id);
    } catch (const std::exception& error) {
      failed = true;
      logWaitingRequestsFailure(error, context + " exception when updating db");
    }
    if (failed) throw IApiException::localDatabase();
  }
  co_return;
}

}  // namespace pelmor_connection
