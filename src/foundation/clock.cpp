#include "foundation/clock.h"

#include <algorithm>

#include <QCoroTimer>

namespace foundation {

DateTime SystemClock::now() const { return DateTime::now(); }

QCoro::Task<> SystemClock::delay(std::chrono::milliseconds duration) {
  co_await QCoro::sleepFor(std::max(duration, std::chrono::milliseconds::zero()));
}

std::shared_ptr<Clock> systemClock() {
  static const auto clock = std::make_shared<SystemClock>();
  return clock;
}

}  // namespace foundation
