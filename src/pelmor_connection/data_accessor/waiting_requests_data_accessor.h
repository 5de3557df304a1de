/*
 * Declares three queue operations on top of the local database accessor, whose constructors it
 * inherits.
 */
#pragma once
// The queue of waiting requests as the replay uses it.

#include <cstdint>
#include <string>
#include <vector>

#include "pelmor_connection/data_accessor/local_database_data_accessor.h"

namespace pelmor_connection {

class WaitingRequestsDataAccessor : public LocalDatabaseDataAccessor {
 public:
  using LocalDatabaseDataAccessor::LocalDatabaseDataAccessor;

  // The company and the employee pick which waiting requests are listed.
  QCoro::Task<std::vector<WaitingRequest>> getWaitingRequestsList(std::string company,
                                                                  std::string employee) const;
  QCoro::Task<> deleteRequest(std::string company, int64_t id) const;
  // Given the failure raised when a request was replayed, the handler decides what becomes of that
  // request.
  QCoro::Task<> handleFailedRequest(std::string company, int64_t id, IApiException failure) const;
};

}  // namespace pelmor_connection
