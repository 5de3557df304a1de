#include "foundation/async_mutex.h"

#include "foundation/event_loop_waits.h"

namespace foundation {

std::optional<AsyncMutex::Lock> AsyncMutex::tryLock() {
  if (!_tryAcquire()) return std::nullopt;
  return Lock(this);
}

bool AsyncMutex::_tryAcquire() {
  if (_locked) return false;
  _locked = true;
  return true;
}

void AsyncMutex::_release() {
  if (_waiters.empty()) {
    _locked = false;
    return;
  }
  // The lock stays taken: it now belongs to the first waiter. Resuming it from the event loop keeps it out
  // of the releasing coroutine's stack.
  const std::coroutine_handle<> next = _waiters.front();
  _waiters.pop_front();
  resumeFromEventLoop(next, &_context);
}

}  // namespace foundation
