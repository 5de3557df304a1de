#pragma once
// The connectivity service under the test runner: always connected, ready after a zero delay without asking
// the platform.

#include <utility>

#include "pelmor_connection/connectivity/connectivity_service.h"

namespace pelmor_connection {

class MockedConnectivityService : public ConnectivityService {
 public:
  // Hears the notifier's changes like the real service, but never asks for the current connectivity.
  explicit MockedConnectivityService(ChangeCallback onConnectivityChanged,
                                     ConnectivityServiceSettings settings = {})
      : ConnectivityService(std::move(onConnectivityChanged), withoutAnnouncement(std::move(settings))) {}

  QCoro::Task<> ensureInitialized() override;
  bool isConnected() const override { return connected; }

  const bool connected = true;

 private:
  static ConnectivityServiceSettings withoutAnnouncement(ConnectivityServiceSettings settings) {
    settings.announceCurrentState = false;
    return settings;
  }
};

}  // namespace pelmor_connection
