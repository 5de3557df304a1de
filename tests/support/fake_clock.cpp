/*
 * Replaces real waiting with a list of suspended coroutines kept in _sleepers. delay suspends its
 * caller through SleepAwaiter, add records the due instant with a tie-break order, and
 * wakeEarliest or endForGoneOwner later removes and resumes it. Time changes only when a sleeper
 * is woken or advance runs, and it never moves backwards.
 */
#include "support/fake_clock.h"

#include <algorithm>
#include <limits>

#include <QTimer>

#include "foundation/event_loop_waits.h"

namespace test_support {

struct FakeClock::SleepAwaiter {
  FakeClock* clock;
  int64_t dueMicros;
  const QObject* owner;
  bool ownerGone = false;

  // Always suspends, even for a zero delay, so the caller resumes only when the clock wakes it.
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> handle) { clock->add(dueMicros, handle, owner, &ownerGone); }
  // ownerGone lives in this awaiter inside the suspended frame; endForGoneOwner sets it through
  // the stored pointer before resuming.
  bool await_resume() const noexcept { return !ownerGone; }
};

FakeClock::FakeClock(foundation::DateTime start) : _start(start), _now(start) {}

// Pending delays stay suspended; their frames belong to the tasks that await them.
FakeClock::~FakeClock() = default;

QCoro::Task<bool> FakeClock::delay(std::chrono::milliseconds duration, const QObject* owner) {
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(duration).count();
  // Negative durations count as zero, so the due instant is never before now.
  SleepAwaiter sleep{this, _now.microsecondsSinceEpoch() + std::max<int64_t>(micros, 0), owner};
  co_return co_await sleep;
}

void FakeClock::add(int64_t dueMicros, std::coroutine_handle<> handle, const QObject* owner, bool* ownerGone) {
  // Delays with equal due instants wake in the order they were added.
  const uint64_t order = _nextOrder++;
  QMetaObject::Connection onOwnerDestroyed;
  if (owner != nullptr) {
    // The connection's context is _context, so it is cut when the clock is destroyed.
    onOwnerDestroyed =
        QObject::connect(owner, &QObject::destroyed, &_context, [this, order] { endForGoneOwner(order); });
  }
  _sleepers.push_back({dueMicros, order, handle, ownerGone, onOwnerDestroyed});
  // Each added delay queues one step, and a step wakes the earliest sleeper whatever its due time,
  // so time jumps straight to it.
  if (_autoAdvance) {
    QTimer::singleShot(0, &_context, [this] {
      if (_autoAdvance) wakeEarliest(std::numeric_limits<int64_t>::max());
    });
  }
}

bool FakeClock::wakeEarliest(int64_t untilMicros) {
  auto earliest =
      std::min_element(_sleepers.begin(), _sleepers.end(), [](const Sleeper& a, const Sleeper& b) {
        return a.dueMicros != b.dueMicros ? a.dueMicros < b.dueMicros : a.order < b.order;
      });
  if (earliest == _sleepers.end() || earliest->dueMicros > untilMicros) return false;
  // Copied and erased before resuming, because the resumed coroutine may add sleepers and
  // reallocate the vector.
  const Sleeper sleeper = *earliest;
  _sleepers.erase(earliest);
  QObject::disconnect(sleeper.onOwnerDestroyed);
  // A sleeper due before now, woken late, leaves time unchanged.
  if (sleeper.dueMicros > _now.microsecondsSinceEpoch()) {
    _now = foundation::DateTime::fromMicrosecondsSinceEpoch(sleeper.dueMicros, _now.isUtc());
  }
  sleeper.handle.resume();
  return true;
}

void FakeClock::endForGoneOwner(uint64_t order) {
  const auto sleeper =
      std::find_if(_sleepers.begin(), _sleepers.end(), [order](const Sleeper& s) { return s.order == order; });
  if (sleeper == _sleepers.end()) return;
  const std::coroutine_handle<> handle = sleeper->handle;
  *sleeper->ownerGone = true;
  _sleepers.erase(sleeper);
  // Resumed from the event loop rather than inside the destroyed signal; the awaiting coroutine
  // then gets false.
  foundation::resumeFromEventLoop(handle);
}

void FakeClock::advance(std::chrono::milliseconds duration) {
  const int64_t until =
      _now.microsecondsSinceEpoch() + std::chrono::duration_cast<std::chrono::microseconds>(duration).count();
  // At 0 with delays due at 50 ms and 100 ms, advance(120ms) wakes the first at 50, the second at
  // 100 and then sets now to 120; delays added by resumed code that fall due by 120 wake in this
  // loop too.
  while (wakeEarliest(until)) {
  }
  if (until > _now.microsecondsSinceEpoch()) {
    _now = foundation::DateTime::fromMicrosecondsSinceEpoch(until, _now.isUtc());
  }
}

std::optional<std::chrono::milliseconds> FakeClock::nextDueIn() const {
  if (_sleepers.empty()) return std::nullopt;
  const auto earliest = std::min_element(_sleepers.begin(), _sleepers.end(),
                                         [](const Sleeper& a, const Sleeper& b) { return a.dueMicros < b.dueMicros; });
  return std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::microseconds(std::max<int64_t>(earliest->dueMicros - _now.microsecondsSinceEpoch(), 0)));
}

std::chrono::milliseconds FakeClock::elapsed() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::microseconds(_now.microsecondsSinceEpoch() - _start.microsecondsSinceEpoch()));
}

}  // namespace test_support
