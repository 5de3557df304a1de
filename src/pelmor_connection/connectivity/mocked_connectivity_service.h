#pragma once
// The connectivity service under the test runner: always connected, ready after a zero delay without asking
// the platform.

#include "pelmor_connection/connectivity/connectivity_service.h"

namespace pelmor_connection {

class MockedConnectivityService : public ConnectivityService {
 public:
  using ConnectivityService::ConnectivityService;

  QCoro::Task<> ensureInitialized() override;
  bool isConnected() const override { return connected; }

  const bool connected = true;
};

}  // namespace pelmor_connection
