#pragma once
// Whether the device has a network connection. On the desktop it always has one and no change is handled;
// elsewhere the last result from the platform decides ("none" is the only disconnected kind), and every
// change closes the HTTP connections kept for reuse. Off the
// desktop the service also replays the offline queue of waiting requests, from the first event on; the
// connectivity at start-up counts as the first event, so a queue left by an earlier run is sent without
// waiting for the network to change.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <QCoroTask>
#include <QObject>

#include "foundation/clock.h"
#include "foundation/subscription.h"
#include "pelmor_connection/api_client/i_api_exception.h"
#include "pelmor_connection/connectivity/connectivity_result.h"
#include "pelmor_connection/connectivity/connectivity_source.h"
#include "pelmor_connection/models/waiting_request/model/waiting_request.h"

namespace pelmor_connection {

class DocumentsDataAccessor;
class WaitingRequestsDataAccessor;

struct ConnectivityServiceSettings {
  // The platform's notifier (Qt's network information) when absent.
  std::shared_ptr<ConnectivitySource> source;
  // The system clock when absent.
  std::shared_ptr<foundation::Clock> clock;
  // The pause between two replay passes.
  std::chrono::milliseconds replayInterval{std::chrono::seconds(20)};
  // Off the desktop, whether the connectivity at start counts as the first event; false: only the notifier's
  // own changes do (the mocked service never asks the platform).
  bool announceCurrentState = true;
};

class ConnectivityService {
 public:
  using ChangeCallback = std::function<void(bool isConnected)>;

  // Off the desktop subscribes to the notifier's changes for the service's life; on every event stores the
  // result, then tells onConnectivityChanged whether the device is connected. With announceCurrentState, on
  // the event loop's next turn and unless a change came first, the current connectivity (the last check's
  // answer, else a fresh check) is handled as the first event.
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

  // Error codes of our own, recorded for a stored request that cannot be sent as stored and for a failed
  // send whose message is not an error body; such attempts count towards the limit like any other.
  static constexpr std::string_view notSendableErrorCode = "waiting_request_not_sendable";
  static constexpr std::string_view unreadableAnswerErrorCode = "waiting_request_unreadable_answer";

  const WaitingRequestsDataAccessor& waitingRequestsDataAccessor() const {
    return *_waitingRequestsDataAccessor;
  }
  // Set by the first event; never reset.
  bool isReplayStarted() const { return _isReplayStarted; }

  // For the program's end: deletes the delivered requests whose delete failed during the run, each delete
  // waiting for another connection's lock no longer than what is left of lockWait. Runs to its end at once,
  // without the event loop. What still fails stays in the queue and goes out again with a later run.
  void deleteDeliveredRequestsNow(std::chrono::milliseconds lockWait);

  // One replay pass over every company's queue (while connected and verified), then, after the replay
  // interval, the next pass, started without waiting for it. Never raises; the loop ends only with the
  // service.
  QCoro::Task<> sendWaitingRequests();
  // The back-off: the pause after the last attempt grows with the request's counter.
  bool _requestReadyToSend(const WaitingRequest& request) const;
  // Send one stored request: nothing on success, the server's failure otherwise. A stored model that
  // cannot be read or turned into a request raises.
  QCoro::Task<std::optional<IApiException>> sendPatchWorkOrderForm(WaitingRequest request);
  QCoro::Task<std::optional<IApiException>> sendHandleEmployeeAction(WaitingRequest request);

 protected:
  foundation::Clock& clock() const { return *_clock; }

 private:
  void _onConnectivityChanged(ConnectivityResult result);
  QCoro::Task<> _announceCurrentConnectivity();
  // Starts the replay of waiting requests on the first event.
  void _startReplayOnFirstChange();
  QCoro::Task<> _sendWaitingRequestsPass();
  // Deletes the requests that were delivered but whose delete failed, one per company, each company on a turn
  // of the event loop of its own: no lock wait follows another.
  QCoro::Task<> _deleteDeliveredRequests();
  // Walks one company's queue. Ends at the first delivered request whose delete fails, and raises at the first
  // other queue statement that fails, so that what follows waits for no lock in the same turn.
  QCoro::Task<> _sendWaitingRequestsOfCompany(std::string company);

  std::optional<ConnectivityResult> _lastConnectivityResult;
  std::shared_ptr<ConnectivitySource> _connectivitySource;
  std::shared_ptr<foundation::Clock> _clock;
  ChangeCallback _onConnectivityChangedCallback;
  // Counts changes, so that a check answered after a change cannot replace the newer result.
  uint64_t _changes = 0;
  std::shared_ptr<WaitingRequestsDataAccessor> _waitingRequestsDataAccessor;
  // Its API handler sends the replayed requests.
  std::shared_ptr<DocumentsDataAccessor> _documentsDataAccessor;
  bool _isReplayStarted = false;
  // By company, the id of the delivered request whose delete failed: never sent again, deleted first next
  // pass; the company sends nothing more until it is gone.
  std::map<std::string, int64_t> _deliveredNotDeleted;
  std::chrono::milliseconds _replayInterval;
  foundation::Subscription _subscription;
  // Last, so destroyed first: a pass or check that resumes afterwards finds it gone and ends without
  // touching the service; the owner of the replay's pause and the context of the first announcement.
  QObject _lifetime;
};

}  // namespace pelmor_connection
