#include "pelmor_connection/connectivity/qt_connectivity_source.h"

#include <exception>
#include <memory>

#include <QObject>

#include "pelmor_connection/logging.h"

namespace pelmor_connection {

namespace {

QNetworkInformation* networkInformation() {
  static const bool loaded = [] {
    const bool ok = QNetworkInformation::loadDefaultBackend();
    if (!ok) qCInfo(lcPelmorConnection) << "no network information backend; connectivity is unknown";
    return ok;
  }();
  return loaded ? QNetworkInformation::instance() : nullptr;
}

}  // namespace

QtConnectivitySource::QtConnectivitySource() { networkInformation(); }

QCoro::Task<ConnectivityResult> QtConnectivitySource::checkConnectivity() { co_return current(); }

ConnectivityResult QtConnectivitySource::current() const {
  const QNetworkInformation* information = networkInformation();
  if (information == nullptr) return ConnectivityResult::unknown;
  return resultFrom(information->reachability(), information->transportMedium());
}

foundation::Subscription QtConnectivitySource::onConnectivityChanged(Listener listener) {
  QNetworkInformation* information = networkInformation();
  if (information == nullptr) return {};
  // The connections end with their context object, and that ends with the subscription.
  auto context = std::make_shared<QObject>();
  const auto notify = [listener = std::move(listener), information] {
    try {
      listener(resultFrom(information->reachability(), information->transportMedium()));
    } catch (const std::exception& error) {
      qCWarning(lcPelmorConnection) << "connectivity listener failed:" << error.what();
    }
  };
  QObject::connect(information, &QNetworkInformation::reachabilityChanged, context.get(), notify);
  QObject::connect(information, &QNetworkInformation::transportMediumChanged, context.get(), notify);
  return foundation::Subscription([context]() mutable { context.reset(); });
}

ConnectivityResult QtConnectivitySource::resultFrom(QNetworkInformation::Reachability reachability,
                                                    QNetworkInformation::TransportMedium medium) {
  using Reachability = QNetworkInformation::Reachability;
  using Medium = QNetworkInformation::TransportMedium;
  if (reachability == Reachability::Disconnected) return ConnectivityResult::none;
  if (reachability == Reachability::Unknown) return ConnectivityResult::unknown;
  switch (medium) {
    case Medium::Ethernet:
      return ConnectivityResult::ethernet;
    case Medium::Cellular:
      return ConnectivityResult::mobile;
    case Medium::WiFi:
      return ConnectivityResult::wifi;
    case Medium::Bluetooth:
      return ConnectivityResult::bluetooth;
    case Medium::Unknown:
      break;
  }
  return ConnectivityResult::other;
}

}  // namespace pelmor_connection
