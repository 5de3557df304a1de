/*
 * Answers connectivity checks with a settable result, optionally after a clock delay, and keeps
 * listeners in a shared map that change() calls in id order.
 */
#include "support/fake_connectivity_source.h"

#include <utility>
#include <vector>

namespace test_support {

using pelmor_connection::ConnectivityResult;

FakeConnectivitySource::FakeConnectivitySource(ConnectivityResult current) : current(current) {}

QCoro::Task<ConnectivityResult> FakeConnectivitySource::checkConnectivity() {
  ++_checks;
  // The clock is copied to a local, so it stays alive through the wait even if checkClock is reset
  // meanwhile; current is read only after the wait.
  if (const std::shared_ptr<foundation::Clock> clock = checkClock) co_await clock->delay(checkDelay, nullptr);
  co_return current;
}

foundation::Subscription FakeConnectivitySource::onConnectivityChanged(Listener listener) {
  const uint64_t id = _nextId++;
  _listeners->emplace(id, std::move(listener));
  // The weak pointer makes ending a subscription after the source is gone do nothing.
  return foundation::Subscription([weak = std::weak_ptr(_listeners), id] {
    if (auto listeners = weak.lock()) listeners->erase(id);
  });
}

void FakeConnectivitySource::change(ConnectivityResult result) {
  current = result;
  // A listener may end its own subscription.
  std::vector<uint64_t> ids;
  // Ids are taken first, so listeners added during this call do not hear this change.
  for (const auto& [id, listener] : *_listeners) ids.push_back(id);
  for (uint64_t id : ids) {
    const auto it = _listeners->find(id);
    if (it == _listeners->end()) continue;
    // The listener is copied so it survives its own erasure while it runs.
    const Listener listener = it->second;
    listener(result);
  }
}

}  // namespace test_support
