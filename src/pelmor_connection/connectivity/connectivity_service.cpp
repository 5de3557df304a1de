#include "pelmor_connection/connectivity/connectivity_service.h"

#include <exception>
#include <utility>

#include "pelmor_connection/api_client/api_info_helper.h"
#include "pelmor_connection/connectivity/qt_connectivity_source.h"
#include "pelmor_connection/logging.h"

namespace pelmor_connection {

ConnectivityService::ConnectivityService(ChangeCallback onConnectivityChanged,
                                         ConnectivityServiceSettings settings)
    : _connectivitySource(settings.source ? std::move(settings.source)
                                          : std::make_shared<QtConnectivitySource>()),
      _clock(settings.clock ? std::move(settings.clock) : foundation::systemClock()),
      _onConnectivityChangedCallback(onConnectivityChanged ? std::move(onConnectivityChanged) : [](bool) {}) {
  // The replay of waiting requests gets its fields here, before the subscription.
  if (ApiInfoHelper::isDesktop()) return;
  _subscription = _connectivitySource->onConnectivityChanged(
      [this](ConnectivityResult result) { _onConnectivityChanged(result); });
}

ConnectivityService::~ConnectivityService() = default;

QCoro::Task<> ConnectivityService::ensureInitialized() {
  if (_lastConnectivityResult) co_return;
  const uint64_t changesBefore = _changes;
  const std::shared_ptr<ConnectivitySource> source = _connectivitySource;
  const ConnectivityResult result = co_await source->checkConnectivity();
  // Of several checks under way the last answer counts; a change that came meanwhile is newer than any.
  if (_changes == changesBefore) _lastConnectivityResult = result;
}

bool ConnectivityService::isConnected() const {
  return ApiInfoHelper::isDesktop() || _lastConnectivityResult != ConnectivityResult::none;
}

void ConnectivityService::_onConnectivityChanged(ConnectivityResult result) {
  _lastConnectivityResult = result;
  ++_changes;
  try {
    _onConnectivityChangedCallback(isConnected());
  } catch (const std::exception& error) {
    qCWarning(lcPelmorConnection) << "connectivity change callback failed:" << error.what();
  }
  _startReplayOnFirstChange();
}

void ConnectivityService::_startReplayOnFirstChange() {
  // The replay of waiting requests (not built yet) starts its loop here, once.
}

}  // namespace pelmor_connection
