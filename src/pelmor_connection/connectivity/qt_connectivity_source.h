#pragma once
// Connectivity from Qt's network information. Without a backend that loads, the answer is always "unknown"
// and no change is ever reported.

#include <QNetworkInformation>

#include "pelmor_connection/connectivity/connectivity_source.h"

namespace pelmor_connection {

class QtConnectivitySource : public ConnectivitySource {
 public:
  // Loads the platform's default backend once per process.
  QtConnectivitySource();

  QCoro::Task<ConnectivityResult> checkConnectivity() override;
  foundation::Subscription onConnectivityChanged(Listener listener) override;

  // The result now: "unknown" without a backend.
  ConnectivityResult current() const;

  // Disconnected gives "none", an unknown reachability "unknown"; otherwise the medium decides.
  static ConnectivityResult resultFrom(QNetworkInformation::Reachability reachability,
                                       QNetworkInformation::TransportMedium medium);
};

}  // namespace pelmor_connection
