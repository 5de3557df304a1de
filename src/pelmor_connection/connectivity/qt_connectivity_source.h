#pragma once
// Connectivity from Qt's network information. Without a backend that loads, the answer is always "unknown"
// and no change is ever reported. The backend (a plugin with the libraries it pulls in) is loaded once per
// process, by the first check, or for listeners once the window's first frame is shown, whichever is first.

#include <QNetworkInformation>

#include "pelmor_connection/connectivity/connectivity_source.h"

namespace pelmor_connection {

class QtConnectivitySource : public ConnectivitySource {
 public:
  QtConnectivitySource() = default;

  QCoro::Task<ConnectivityResult> checkConnectivity() override;
  foundation::Subscription onConnectivityChanged(Listener listener) override;

  // The result now (loading the backend if needed): "unknown" without a backend.
  ConnectivityResult current() const;
  // Whether the backend has been asked for in this process.
  static bool backendRequested();

  // Disconnected gives "none", an unknown reachability "unknown"; otherwise the medium decides.
  static ConnectivityResult resultFrom(QNetworkInformation::Reachability reachability,
                                       QNetworkInformation::TransportMedium medium);
};

}  // namespace pelmor_connection
