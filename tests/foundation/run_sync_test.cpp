/*
 * Checks that runSync drives a QCoro task to its end, even one that first waits on a timer. It
 * gives back the task's value, rethrows its exception, or simply returns for a task without a
 * value.
 */
#include "foundation/run_sync.h"

#include <gtest/gtest.h>

#include <QCoroTimer>
#include <QTimer>
#include <stdexcept>

namespace {

QCoro::Task<int> later(int value) {
  QTimer timer;
  timer.setSingleShot(true);
  timer.start(5);
  co_await timer;
  co_return value;
}

QCoro::Task<int> failsAfterWaiting() {
  co_await later(0);
  throw std::runtime_error("boom");
}

QCoro::Task<> nothing() { co_return; }

TEST(RunSync, ReturnsValuesAndRethrowsAfterTheLoop) {
  EXPECT_EQ(foundation::runSync(later(42)), 42);
  EXPECT_THROW(foundation::runSync(failsAfterWaiting()), std::runtime_error);
  EXPECT_NO_THROW(foundation::runSync(nothing()));
}

}  // namespace
