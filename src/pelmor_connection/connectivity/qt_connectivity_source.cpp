#include "pelmor_connection/connectivity/qt_connectivity_source.h"

#include <exception>
#include <memory>

#include <QObject>
#include <QPointer>

#include "foundation/first_frame.h"
#include "pelmor_connection/logging.h"

namespace pelmor_connection {

namespace {

bool& requested() {
  static bool asked = false;
  return asked;
}

QNetworkInformation* networkInformation() {
  static const bool loaded = [] {
    requested() = true;
    const bool ok = QNetworkInformation::loadDefaultBackend();
    if (!ok) qCInfo(lcPelmorConnection) << "no network information backend; connectivity is unknown";
    return ok;
  }();
  return loaded ? QNetworkInformation::instance() : nullptr;
}

}  // namespace

bool QtConnectivitySource::backendRequested() { return requested(); }

QCoro::Task<ConnectivityResult> QtConnectivitySource::checkConnectivity() {
  // The first check waits for the window's first frame rather than delay it.
  if (!backendRequested()) {
    const bool shown = co_await foundation::afterFirstFrame();
    // The program ends first: no backend is loaded for a check that nobody waits for any more.
    if (!shown) co_return ConnectivityResult::unknown;
  }
  co_return current();
}

ConnectivityResult QtConnectivitySource::current() const {
  const QNetworkInformation* information = networkInformation();
  if (information == nullptr) return ConnectivityResult::unknown;
  return resultFrom(information->reachability(), information->transportMedium());
}

foundation::Subscription QtConnectivitySource::onConnectivityChanged(Listener listener) {
  // The connections end with their context object, and that ends with the subscription.
  auto context = std::make_shared<QObject>();
  const QPointer<QObject> guard(context.get());
  auto listen = [guard, listener = std::move(listener)] {
    QNetworkInformation* information = networkInformation();
    if (!guard || information == nullptr) return;
    const auto notify = [listener, information] {
      try {
        listener(resultFrom(information->reachability(), information->transportMedium()));
      } catch (const std::exception& error) {
        qCWarning(lcPelmorConnection) << "connectivity listener failed:" << error.what();
      }
    };
    QObject::connect(information, &QNetworkInformation::reachabilityChanged, guard.data(), notify);
    QObject::connect(information, &QNetworkInformation::transportMediumChanged, guard.data(), notify);
  };
  if (backendRequested()) {
    listen();
  } else {
    // Without a backend there is nothing to hear yet; it loads once the window shows its first frame.
    foundation::deferUntilFirstFrame(std::move(listen));
  }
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
