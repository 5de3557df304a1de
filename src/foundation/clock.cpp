#include "foundation/clock.h"

#include <algorithm>
#include <coroutine>

#include <QTimer>

namespace foundation {

namespace {

// Resumes its coroutine once: when the timer ends or when the owner is destroyed, whichever comes first.
struct TimerOrOwnerEnd {
  QTimer* timer;
  const QObject* owner;
  bool ownerGone = false;
  QMetaObject::Connection onTimeout;
  QMetaObject::Connection onDestroyed;

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> waiter) {
    onTimeout = QObject::connect(timer, &QTimer::timeout, [this, waiter] { end(waiter, false); });
    if (owner != nullptr) {
      onDestroyed = QObject::connect(owner, &QObject::destroyed, [this, waiter] { end(waiter, true); });
    }
    timer->start();
  }
  bool await_resume() const noexcept { return !ownerGone; }

  void end(std::coroutine_handle<> waiter, bool gone) {
    QObject::disconnect(onTimeout);
    QObject::disconnect(onDestroyed);
    ownerGone = gone;
    waiter.resume();
  }
};

}  // namespace

DateTime SystemClock::now() const { return DateTime::now(); }

QCoro::Task<bool> SystemClock::delay(std::chrono::milliseconds duration, const QObject* owner) {
  QTimer timer;
  timer.setSingleShot(true);
  timer.setInterval(std::max(duration, std::chrono::milliseconds::zero()));
  // A named awaiter: GCC 12 destroys temporaries of a co_await expression twice.
  TimerOrOwnerEnd end{.timer = &timer, .owner = owner};
  co_return co_await end;
}

std::shared_ptr<Clock> systemClock() {
  static const auto clock = std::make_shared<SystemClock>();
  return clock;
}

}  // namespace foundation
