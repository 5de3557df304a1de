/*
 * Passes the replay's queue operations on to the waiting requests handler as coroutines.
 */
#include "pelmor_connection/data_accessor/waiting_requests_data_accessor.h"

namespace pelmor_connection {

// Each operation keeps its own reference to the handler, so it may outlive the accessor.

QCoro::Task<std::vector<WaitingRequest>> WaitingRequestsDataAccessor::getWaitingRequestsList(
    std::string company, std::string employee) const {
  // The copy is made before the first suspension, so the handler stays referenced while the call
  // is in flight.
  const auto handler = waitingRequestsHandler;
  co_return co_await handler->getWaitingRequestsList(std::move(company), std::move(employee));
}

QCoro::Task<> WaitingRequestsDataAccessor::deleteRequest(std::string company, int64_t id) const {
  const auto handler = waitingRequestsHandler;
  // The id reaches the handler as it is. Completion only means that the handler's task finished.
  co_await handler->deleteRequest(std::move(company), id);
}

QCoro::Task<> WaitingRequestsDataAccessor::handleFailedRequest(std::string company, int64_t id,
                                                               IApiException failure) const {
  const auto handler = waitingRequestsHandler;
  // The failure is moved in, so the caller's value is used up.
  co_await handler->handleFailedRequest(std::move(company), id, std::move(failure));
}

}  // namespace pelmor_connection
