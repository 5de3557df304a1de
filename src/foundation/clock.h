#pragma once
// Where time comes from: the current instant and a non-blocking wait on the event loop.
// Code that polls or times out takes a Clock so that tests can run its durations without waiting.

#include <chrono>
#include <memory>

#include <QCoroTask>
#include <QObject>

#include "foundation/date_time.h"

namespace foundation {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime now() const = 0;
  // Completes with true once the duration has passed; other work of the event loop goes on meanwhile.
  // A wait with an owner ends earlier, with false, when the owner is destroyed, so no wait outlives what
  // it waits for. It then resumes from the event loop, after the owner's destructor; after false the
  // waiting code returns without touching the owner. nullptr: no owner.
  virtual QCoro::Task<bool> delay(std::chrono::milliseconds duration, const QObject* owner) = 0;
};

// The system's clock and the event loop's timers.
class SystemClock : public Clock {
 public:
  DateTime now() const override;
  QCoro::Task<bool> delay(std::chrono::milliseconds duration, const QObject* owner) override;
};

// The one shared system clock.
std::shared_ptr<Clock> systemClock();

}  // namespace foundation
