#pragma once
// The platform's connectivity notifier: a one-time check of the current connection and change events.

#include <functional>

#include <QCoroTask>

#include "foundation/subscription.h"
#include "pelmor_connection/connectivity/connectivity_result.h"

namespace pelmor_connection {

class ConnectivitySource {
 public:
  using Listener = std::function<void(ConnectivityResult)>;

  virtual ~ConnectivitySource() = default;

  virtual QCoro::Task<ConnectivityResult> checkConnectivity() = 0;
  // The listener hears every change, on the event loop, until the subscription ends.
  virtual foundation::Subscription onConnectivityChanged(Listener listener) = 0;
};

}  // namespace pelmor_connection
