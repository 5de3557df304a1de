/*
 * Overrides the base check, so readiness depends only on the service's clock, which a test may
 * supply through the settings.
 */
#include "pelmor_connection/connectivity/mocked_connectivity_service.h"

#include <chrono>

namespace pelmor_connection {

QCoro::Task<> MockedConnectivityService::ensureInitialized() {
  co_await clock().delay(std::chrono::milliseconds(0), nullptr);
}

}  // namespace pelmor_connection
