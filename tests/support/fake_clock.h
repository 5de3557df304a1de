#pragma once
// A clock for tests: time moves only when the test or a pending delay moves it, so durations of
// seconds or minutes run at once and in a fixed order.

#include <chrono>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include <QObject>

#include "foundation/clock.h"

namespace test_support {

class FakeClock : public foundation::Clock {
 public:
  explicit FakeClock(foundation::DateTime start = foundation::DateTime::utc(2024, 1, 1));
  ~FakeClock() override;
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;

  foundation::DateTime now() const override { return _now; }
  // Ends when time reaches its end, or with false (from the event loop) when the owner is destroyed.
  QCoro::Task<bool> delay(std::chrono::milliseconds duration, const QObject* owner) override;

  // Moves time forward and ends, in order of their end, the delays that end by the new time.
  void advance(std::chrono::milliseconds duration);
  // On (the default): each delay is ended from the event loop soon after it begins, time jumping to the
  // end of the earliest pending delay. Off: only advance() moves time.
  void setAutoAdvance(bool on) { _autoAdvance = on; }
  std::size_t pendingDelays() const { return _sleepers.size(); }
  // How long until the earliest pending delay ends; nothing when none is pending.
  std::optional<std::chrono::milliseconds> nextDueIn() const;
  // Time passed since construction.
  std::chrono::milliseconds elapsed() const;

 private:
  struct Sleeper {
    int64_t dueMicros;
    uint64_t order;
    std::coroutine_handle<> handle;
    bool* ownerGone;
    QMetaObject::Connection onOwnerDestroyed;
  };
  struct SleepAwaiter;

  void add(int64_t dueMicros, std::coroutine_handle<> handle, const QObject* owner, bool* ownerGone);
  void endForGoneOwner(uint64_t order);
  // Ends the earliest pending delay if it ends by the given instant; false when there is none.
  bool wakeEarliest(int64_t untilMicros);

  foundation::DateTime _start;
  foundation::DateTime _now;
  bool _autoAdvance = true;
  uint64_t _nextOrder = 0;
  std::vector<Sleeper> _sleepers;
  QObject _context;  // ends the queued steps of auto-advance together with the clock
};

}  // namespace test_support
