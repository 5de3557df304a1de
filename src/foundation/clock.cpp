#include "foundation/clock.h"

#include <algorithm>

#include <QTimer>

#include "foundation/event_loop_waits.h"

namespace foundation {

DateTime SystemClock::now() const { return DateTime::now(); }

QCoro::Task<bool> SystemClock::delay(std::chrono::milliseconds duration, const QObject* owner) {
  QTimer timer;
  timer.setSingleShot(true);
  timer.start(std::max(duration, std::chrono::milliseconds::zero()));
  // A named awaiter: GCC 12 destroys temporaries of a co_await expression twice.
  SignalOrEnd end(&timer, &QTimer::timeout, owner);
  co_return co_await end;
}

std::shared_ptr<Clock> systemClock() {
  static const auto clock = std::make_shared<SystemClock>();
  return clock;
}

}  // namespace foundation
