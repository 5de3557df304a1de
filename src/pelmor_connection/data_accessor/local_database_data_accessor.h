#pragma once
// The base of accessors that work on the offline database alone.

#include <memory>

#include "pelmor_connection/src/local_database_source/local_database_handlers/local_database_waiting_requests_handler.h"

namespace pelmor_connection {

class LocalDatabaseDataAccessor {
 public:
  explicit LocalDatabaseDataAccessor(
      std::shared_ptr<LocalDatabaseWaitingRequestsHandler> waitingRequestsHandler)
      : waitingRequestsHandler(std::move(waitingRequestsHandler)) {}

  const std::shared_ptr<LocalDatabaseWaitingRequestsHandler> waitingRequestsHandler;
};

}  // namespace pelmor_connection
