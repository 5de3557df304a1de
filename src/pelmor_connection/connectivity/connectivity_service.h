#pragma once
// Whether the device has a network connection. On the desktop it always has one and no change is handled;
// elsewhere the last result from the platform decides ("none" is the only disconnected kind).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <QCoroTask>

#include "foundation/clock.h"
#include "foundation/subscription.h"
#include "pelmor_connection/connectivity/connectivity_result.h"
#include "pelmor_connection/connectivity/connectivity_source.h"

namespace pelmor_connection {

struct ConnectivityServiceSettings {
  // The platform's notifier (Qt's network information) when absent.
  std::shared_ptr<ConnectivitySource> source;
  // The system clock when absent.
  std::shared_ptr<foundation::Clock> clock;
};

class ConnectivityService {
 public:
  using ChangeCallback = std::function<void(bool isConnected)>;

  // Off the desktop subscribes to the notifier's changes for the service's life; on every change stores the
  // result, then tells onConnectivityChanged whether the device is connected.
  explicit ConnectivityService(ChangeCallback onConnectivityChanged,
                               ConnectivityServiceSettings settings = {});
  virtual ~ConnectivityService();
  ConnectivityService(const ConnectivityService&) = delete;
  ConnectivityService& operator=(const ConnectivityService&) = delete;

  // Asks the notifier once while no result is known; completes at once afterwards.
  virtual QCoro::Task<> ensureInitialized();
  // True on the desktop and whenever the last result is not "none" (also while none is known).
  virtual bool isConnected() const;
  bool isDisconnected() const { return !isConnected(); }

  // Absent until the first check or change.
  const std::optional<ConnectivityResult>& lastConnectivityResult() const { return _lastConnectivityResult; }
  ConnectivitySource& connectivitySource() const { return *_connectivitySource; }

 protected:
  foundation::Clock& clock() const { return *_clock; }

 private:
  void _onConnectivityChanged(ConnectivityResult result);
  // Starts the replay of waiting requests on the first change.
  void _startReplayOnFirstChange();

  std::optional<ConnectivityResult> _lastConnectivityResult;
  std::shared_ptr<ConnectivitySource> _connectivitySource;
  std::shared_ptr<foundation::Clock> _clock;
  ChangeCallback _onConnectivityChangedCallback;
  // Counts changes, so that a check answered after a change cannot replace the newer result.
  uint64_t _changes = 0;
  foundation::Subscription _subscription;  // last: ends first
};

}  // namespace pelmor_connection
