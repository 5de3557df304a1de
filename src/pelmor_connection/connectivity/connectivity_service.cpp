/*
 * Keeps the latest connectivity state and drives the replay of queued waiting requests. The
 * constructor subscribes to the connectivity source and may announce the current state on the next
 * event loop turn. The first change, from either path, starts sendWaitingRequests, which runs one
 * pass and schedules the next after the replay interval while _lifetime lives. Each pass first
 * deletes requests already delivered but not yet deleted, then, when connected and verified, walks
 * each company's queue in order. _changes, _lastConnectivityResult and _deliveredNotDeleted are
 * shared between these coroutines, and the QPointer on _lifetime is checked after the awaits.
 */
#include "pelmor_connection/connectivity/connectivity_service.h"

#include <chrono>
#include <coroutine>
#include <exception>
#include <set>
#include <utility>
#include <vector>

#include <QPointer>
#include <QTimer>

#include "foundation/errors.h"
#include "foundation/event_loop_waits.h"
#include "foundation/run_sync.h"
#include "foundation/rest/http_wire.h"
#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/api_info_helper.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"
#include "pelmor_connection/connectivity/qt_connectivity_source.h"
#include "pelmor_connection/data_accessor/resource_accessors/documents_data_accessor.h"
#include "pelmor_connection/data_accessor/waiting_requests_data_accessor.h"
#include "pelmor_connection/logging.h"
#include "pelmor_connection/models/waiting_request/conversions/parse_to_companion.h"
#include "pelmor_connection/src/local_database_source/local_database_definitions/local_database_accessor.h"
#include "pelmor_connection/src/local_database_source/local_database_handlers/local_database_handler.h"

namespace pelmor_connection {

// A missing source, clock or callback gets a default, so later code calls them without null
// checks. The waiting-requests handler shares the service's clock.
ConnectivityService::ConnectivityService(ChangeCallback onConnectivityChanged,
                                         ConnectivityServiceSettings settings)
    : _connectivitySource(settings.source ? std::move(settings.source)
                                          : std::make_shared<QtConnectivitySource>()),
      _clock(settings.clock ? std::move(settings.clock) : foundation::systemClock()),
      _onConnectivityChangedCallback(onConnectivityChanged ? std::move(onConnectivityChanged) : [](bool) {}),
      _waitingRequestsDataAccessor(std::make_shared<WaitingRequestsDataAccessor>(
          std::make_shared<LocalDatabaseWaitingRequestsHandler>(_clock))),
      _documentsDataAccessor(std::make_shared<DocumentsDataAccessor>()),
      _replayInterval(settings.replayInterval) {
  // On the desktop there is no subscription and no announcement, so no change arrives and replay
  // is not started from here.
  if (ApiInfoHelper::isDesktop()) return;
  _subscription = _connectivitySource->onConnectivityChanged(
      [this](ConnectivityResult result) { _onConnectivityChanged(result); });
  if (!settings.announceCurrentState) return;
  // Deferred to the event loop so the announcement runs after construction. Because it is tied to
  // _lifetime, it does not fire once the service is gone.
  QTimer::singleShot(0, &_lifetime, [this] { (void)_announceCurrentConnectivity(); });
}

ConnectivityService::~ConnectivityService() = default;

QCoro::Task<> ConnectivityService::ensureInitialized() {
  // Once any result is known, later calls return without checking again.
  if (_lastConnectivityResult) co_return;
  const QPointer<const QObject> alive(&_lifetime);
  const uint64_t changesBefore = _changes;
  // Held locally so the source outlives the await even if the service does not.
  const std::shared_ptr<ConnectivitySource> source = _connectivitySource;
  const ConnectivityResult result = co_await source->checkConnectivity();
  // Of several checks under way the last answer counts; a change that came meanwhile is newer than any.
  if (alive && _changes == changesBefore) _lastConnectivityResult = result;
}

bool ConnectivityService::isConnected() const {
  // No result yet and unknown both count as connected; only none counts as disconnected, and the
  // desktop counts as connected in every case.
  return ApiInfoHelper::isDesktop() || _lastConnectivityResult != ConnectivityResult::none;
}

QCoro::Task<> ConnectivityService::_announceCurrentConnectivity() {
  // A change already delivered makes the announcement unneeded.
  if (_changes > 0) co_return;
  const QPointer<const QObject> alive(&_lifetime);
  try {
    co_await ConnectivityService::ensureInitialized();
  } catch (const std::exception& error) {
    qCWarning(lcPelmorConnection) << "connectivity check failed:" << error.what();
    co_return;
  }
  // A change that came meanwhile was the first event.
  if (alive && _changes == 0 && _lastConnectivityResult) _onConnectivityChanged(*_lastConnectivityResult);
}

void ConnectivityService::_onConnectivityChanged(ConnectivityResult result) {
  _lastConnectivityResult = result;
  // _changes lets ensureInitialized and the announcement see that a newer result came in during
  // their awaits.
  ++_changes;
  // A connection kept from before may lead nowhere now.
  foundation::rest::ConnectionPool::networkChanged();
  try {
    // A throwing callback is logged, so the replay start below still happens.
    _onConnectivityChangedCallback(isConnected());
  } catch (const std::exception& error) {
    qCWarning(lcPelmorConnection) << "connectivity change callback failed:" << error.what();
  }
  _startReplayOnFirstChange();
}

void ConnectivityService::_startReplayOnFirstChange() {
  // Replay starts once. Later changes only update the state, since the loop reschedules itself.
  if (_isReplayStarted) return;
  _isReplayStarted = true;
  (void)sendWaitingRequests();
}

namespace {

void logReplayFailure(const std::exception& error, const std::string& text) {
  auto& locator = foundation::ServiceLocator::instance();
  // Uses the client's error log when a registered client has one set; otherwise the Qt warning
  // category.
  if (locator.isRegistered<SorvaneApiClient>()) {
    const auto client = locator.get<SorvaneApiClient>();
    if (client->onErrorLog) {
      client->onErrorLog(error, std::nullopt, text);
      return;
    }
  }
  qCWarning(lcPelmorConnection) << text.c_str() << foundation::describe(error).c_str();
}

// Resumes the awaiting coroutine on a later turn of the event loop, so that what waited before it (a
// statement that met a lock) and what follows never add up to one stop of the event loop.
struct NextEventLoopTurn {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> waiter) const { foundation::resumeFromEventLoop(waiter); }
  void await_resume() const noexcept {}
};

IApiException replayFailureWithOwnCode(int code, const std::string& text, std::string_view errorCode) {
  // Wraps the text and error code in an error body under the given status code, so the queue can
  // record the failure like a server answer.
  return IApiException(wd_api_v1::ApiException(code, errorBodyJson(text, std::string(errorCode))));
}

}  // namespace

QCoro::Task<> ConnectivityService::sendWaitingRequests() {
  const QPointer<const QObject> alive(&_lifetime);
  // Copied before the pass, because afterwards this may be gone and only the locals remain usable.
  const auto clock = _clock;
  const auto interval = _replayInterval;
  try {
    co_await _sendWaitingRequestsPass();
  } catch (const std::exception& error) {
    if (alive) logReplayFailure(error, "sendWaitingRequests exception");
  } catch (...) {
    qCWarning(lcPelmorConnection) << "sendWaitingRequests: unknown failure";
  }
  // The next pass comes whatever this one met.
  if (!alive) co_return;
  // The delay yields false once _lifetime is destroyed, which ends the loop. Each later pass is a
  // fresh task, not a nested await.
  if (co_await clock->delay(interval, &_lifetime)) (void)sendWaitingRequests();
}

QCoro::Task<> ConnectivityService::_sendWaitingRequestsPass() {
  const QPointer<const QObject> alive(&_lifetime);
  // Deleting first can unblock companies held in _deliveredNotDeleted before their walk in the
  // same pass.
  co_await _deleteDeliveredRequests();
  if (!alive) co_return;
  auto& locator = foundation::ServiceLocator::instance();
  // Without a registered client nothing can be verified.
  if (!locator.isRegistered<SorvaneApiClient>()) co_return;
  // Nothing is sent while disconnected or before the client is verified; the next pass tries
  // again.
  if (!isConnected() || !locator.get<SorvaneApiClient>()->isVerified) co_return;
  // Companies that enter the registry meanwhile wait for the next pass.
  const std::vector<std::string> companies = locator.get<LocalDatabaseAccessor>()->companies();
  for (const auto& company : companies) {
    // Each company's statements may wait for a lock; the window is drawn between them.
    co_await NextEventLoopTurn{};
    if (!alive) co_return;
    try {
      co_await _sendWaitingRequestsOfCompany(company);
    } catch (const IApiException&) {
      // A queue operation failed and has logged itself; the company is walked again next pass.
    } catch (const std::exception& error) {
      if (alive) logReplayFailure(error, "sendWaitingRequests company:" + company + " exception");
    }
    if (!alive) co_return;
  }
}

QCoro::Task<> ConnectivityService::_deleteDeliveredRequests() {
  const QPointer<const QObject> alive(&_lifetime);
  const auto accessor = _waitingRequestsDataAccessor;
  // Iterates over a copy, since entries are erased and other coroutines may add to the map during
  // the awaits.
  std::vector<std::pair<std::string, int64_t>> delivered(_deliveredNotDeleted.begin(),
                                                         _deliveredNotDeleted.end());
  for (std::size_t i = 0; i < delivered.size(); ++i) {
    if (i > 0) {
      // Yields between deletes, but not before the first one.
      co_await NextEventLoopTurn{};
      if (!alive) co_return;
    }
    const auto& [company, id] = delivered[i];
    try {
      co_await accessor->deleteRequest(company, id);
    } catch (const IApiException&) {
      // Logged by the queue; tried again next pass.
      continue;
    }
    if (!alive) co_return;
    // Erased by company, the map's key. A failed delete keeps its entry for the next pass.
    _deliveredNotDeleted.erase(company);
  }
}

void ConnectivityService::deleteDeliveredRequestsNow(std::chrono::milliseconds lockWait) {
  // One overall budget: each delete gets the time left as its database lock wait. With 500 ms, a
  // first delete taking 300 ms leaves about 200 ms for the second.
  const auto deadline = std::chrono::steady_clock::now() + lockWait;
  for (auto delivered = _deliveredNotDeleted.begin(); delivered != _deliveredNotDeleted.end();) {
    const auto& [company, id] = *delivered;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // Once out of time, the remaining entries wait for the asynchronous pass.
    if (left.count() <= 0) break;
    bool deleted = false;
    try {
      LocalDatabase& database = LocalDatabaseHandler::getLocalDatabase(company);
      const std::chrono::milliseconds usual = database.lockWait();
      database.setLockWait(left);
      try {
        foundation::runSync(_waitingRequestsDataAccessor->deleteRequest(company, id));
        deleted = true;
      } catch (const IApiException&) {
        // Logged by the queue; the lock outlasted the time left.
      }
      // Restores the database's usual lock wait after the attempt.
      database.setLockWait(usual);
    } catch (const std::exception& error) {
      logReplayFailure(error, "deleteDeliveredRequests company:" + company + " exception");
    }
    // Only a successful delete removes the entry; otherwise the walk moves on to the next one.
    delivered = deleted ? _deliveredNotDeleted.erase(delivered) : std::next(delivered);
  }
}

QCoro::Task<> ConnectivityService::_sendWaitingRequestsOfCompany(std::string company) {
  // Nothing more is sent before the delivered request whose delete failed is gone.
  if (_deliveredNotDeleted.contains(company)) co_return;
  const QPointer<const QObject> alive(&_lifetime);
  const auto accessor = _waitingRequestsDataAccessor;
  const auto client = foundation::ServiceLocator::instance().get<SorvaneApiClient>();
  // An unset getUser fetches with an empty employee.
  const std::string employee = client->getUser ? client->getUser() : std::string();
  const std::vector<WaitingRequest> requests = co_await accessor->getWaitingRequestsList(company, employee);
  if (!alive) co_return;

  // Per-walk sets of resource keys that hold back later requests for the same key. A resource's
  // requests are not sent past an earlier one that was rejected, failed or is still pausing.
  // Requests without a key block nothing.
  std::set<std::string> rejectedKeys;
  std::set<std::string> failedKeys;
  std::set<std::string> notReadyKeys;
  for (const auto& request : requests) {
    const auto& key = request.resourceKey;
    if (key && rejectedKeys.contains(*key)) continue;
    // A request rejected at the limit is not sent, and it blocks its key for the rest of the walk.
    if (request.requestStatus == RequestStatus::rejectLimitReached) {
      if (key) rejectedKeys.insert(*key);
      continue;
    }
    if (key && (failedKeys.contains(*key) || notReadyKeys.contains(*key))) continue;
    if (!_requestReadyToSend(request)) {
      if (key) notReadyKeys.insert(*key);
      continue;
    }

    const std::string context =
        "sendWaitingRequests requestId:" + std::to_string(request.id) + " company:" + company;
    std::optional<IApiException> failure;
    std::exception_ptr notSendable;
    try {
      // Parse failures and send failures other than IApiException land in notSendable. An
      // IApiException from the send comes back as failure.
      if (request.apiRequest == ApiRequest::patchWorkOrderForm) {
        failure = co_await sendPatchWorkOrderForm(request);
      } else {
        failure = co_await sendHandleEmployeeAction(request);
      }
    } catch (...) {
      notSendable = std::current_exception();
    }
    if (!alive) co_return;
    if (notSendable) {
      // Cannot be delivered as stored: counted like a failed attempt, so that the limit rejects it.
      std::string description = "unknown failure";
      try {
        std::rethrow_exception(notSendable);
      } catch (const std::exception& error) {
        description = foundation::describe(error);
        logReplayFailure(error, context + " request cannot be sent");
      } catch (...) {
        logReplayFailure(foundation::StateError(description), context + " request cannot be sent");
      }
      // Given IApiException::unknownCode and notSendableErrorCode, so it counts as a failed
      // attempt.
      failure = replayFailureWithOwnCode(IApiException::unknownCode, description, notSendableErrorCode);
    }

    if (!failure) {
      try {
        // Delivered: the request is deleted and the walk continues with the next one.
        co_await accessor->deleteRequest(company, request.id);
      } catch (const IApiException&) {
        // Logged by the queue. Never sent again: the next pass deletes it before this company sends more.
        if (alive) _deliveredNotDeleted.emplace(company, request.id);
        co_return;
      }
      if (!alive) co_return;
      continue;
    }
    const int code = failure->apiException().code();
    // Status 401 or 502 ends the company's walk without recording an attempt, so the request keeps
    // its counter.
    if (code == 401 || code == 502) co_return;
    try {
      (void)LocalDatabaseWaitingRequestsHandler::recentErrorCodeOf(*failure);
    } catch (const std::exception& error) {
      logReplayFailure(error, context + " failure without an error body");
      failure =
          replayFailureWithOwnCode(code, failure->messageText().value_or(""), unreadableAnswerErrorCode);
    }
    // A failure to record it ends the company's walk: what follows would most likely wait for the same lock.
    co_await accessor->handleFailedRequest(company, request.id, *failure);
    if (!alive) co_return;
    // Later requests for this key wait for the next pass.
    if (key) failedKeys.insert(*key);
  }
}

bool ConnectivityService::_requestReadyToSend(const WaitingRequest& request) const {
  const int64_t counter = request.requestCounter;
  // A request never tried, or one without a modify time, is ready at once.
  if (counter <= 0 || !request.lastModifyDateTime) return true;
  // Pause after the last attempt, by counter: 1–5 gives 20 s, 6–10 gives 300 s, 11–15 gives 900 s,
  // 16–19 gives 3600 s, and 20 or more gives 86400 s. A counter of 7 modified at T is ready only
  // strictly after T+300 s.
  int64_t pauseSeconds = 86400;
  if (counter <= 5) {
    pauseSeconds = 20;
  } else if (counter <= 10) {
    pauseSeconds = 300;
  } else if (counter <= 15) {
    pauseSeconds = 900;
  } else if (counter <= 19) {
    pauseSeconds = 3600;
  }
  return clock().now().microsecondsSinceEpoch() >
         request.lastModifyDateTime->microsecondsSinceEpoch() + pauseSeconds * 1'000'000;
}

namespace {

// Nothing when the send succeeded, the IApiException it failed with otherwise; other failures are raised.
// The accessor whose handler sends is kept alive until the send ends.
QCoro::Task<std::optional<IApiException>> replayFailureOf(
    [[maybe_unused]] std::shared_ptr<DocumentsDataAccessor> accessor, QCoro::Task<> send) {
  std::optional<IApiException> failure;
  try {
    // Only an IApiException becomes a returned failure; anything else leaves the task.
    co_await std::move(send);
  } catch (const IApiException& error) {
    failure = error;
  }
  co_return failure;
}

}  // namespace

QCoro::Task<std::optional<IApiException>> ConnectivityService::sendPatchWorkOrderForm(
    WaitingRequest request) {
  // Parsed outside the returned task, so a model that cannot be parsed throws from this call
  // inside the caller's try and is treated as not sendable.
  const auto model = ParseToCompanion::toPatchWorkOrderFormModel(request.requestModel);
  return replayFailureOf(_documentsDataAccessor, _documentsDataAccessor->apiHandler.patchWorkOrderForm(
                                                     model.company(), model.key(), model.workFormModel()));
}

QCoro::Task<std::optional<IApiException>> ConnectivityService::sendHandleEmployeeAction(
    WaitingRequest request) {
  const auto model = ParseToCompanion::toHandleEmployeeActionModel(request.requestModel);
  return replayFailureOf(_documentsDataAccessor,
                         _documentsDataAccessor->apiHandler.handleEmployeeAction(
                             model.company(), model.key(), model.employeeActionModel()));
}

}  // namespace pelmor_connection
