#pragma once
// The queue of waiting requests in a company's offline database: listing one employee's requests, deleting
// a delivered one and recording failed attempts, which after 20 failures reject every request of the same
// record. Any failure is logged through the client's onErrorLog and raised as IApiException code 0.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/clock.h"
#include "pelmor_connection/api_client/i_api_exception.h"
#include "pelmor_connection/models/waiting_request/model/waiting_request.h"
#include "pelmor_connection/src/local_database_source/local_database_definitions/tables_definitions/db_waiting_request.h"
#include "pelmor_connection/src/local_database_source/local_database_handlers/local_database_handler.h"

namespace pelmor_connection {

class LocalDatabaseWaitingRequestsHandler : public LocalDatabaseHandler {
 public:
  // More failed attempts than this reject a request.
  static constexpr int64_t requestCounterLimit = 20;

  // The clock gives the last-change time written with each update; the system clock when absent.
  explicit LocalDatabaseWaitingRequestsHandler(std::shared_ptr<foundation::Clock> clock = nullptr);

  // The employee's rows of every status, by id ascending. A row that cannot be read (NULL in a required
  // column, a stored enumeration index out of range) is left out and left in the table; it is logged the
  // first time it is met.
  QCoro::Task<std::vector<WaitingRequest>> getWaitingRequestsList(std::string company, std::string employee);
  // A missing row is no failure.
  QCoro::Task<> deleteRequest(std::string company, int64_t requestId);
  // Counts one failed attempt, keeps the error code of the failure's error body and rejects the request
  // (and every request of its resource key) once the counter passes the limit. A message that is not the
  // JSON text of an error body fails the read step and changes nothing.
  QCoro::Task<> handleFailedRequest(std::string company, int64_t requestId, IApiException exception);
  // Sets every row of the resource key, of any employee, to rejectLimitReached.
  QCoro::Task<> changeStatusesForGivenKey(std::string company, std::string resourceKey);

  // The error code that handleFailedRequest records for the failure: nothing without a message or code.
  // Throws when the message is not the JSON text of an error body.
  static std::optional<std::string> recentErrorCodeOf(const IApiException& exception);

 private:
  std::vector<DbWaitingRequest> _readableWaitingRequests(const std::string& company, const std::string& employee);

  std::shared_ptr<foundation::Clock> _clock;
  // The unreadable rows already logged, by company and id.
  std::set<std::pair<std::string, int64_t>> _reportedRows;
};

}  // namespace pelmor_connection
