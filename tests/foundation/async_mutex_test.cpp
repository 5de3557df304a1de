#include "foundation/async_mutex.h"

#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/run_sync.h"
#include "support/fake_clock.h"

namespace {

using namespace std::chrono_literals;
using foundation::AsyncMutex;

// Each worker holds the lock across a wait and records when it enters and leaves.
struct Trace {
  std::vector<std::string> events;
  int inside = 0;
  int mostInside = 0;
  int finished = 0;
};

QCoro::Task<> worker(AsyncMutex& mutex, test_support::FakeClock& clock, Trace& trace, std::string name) {
  AsyncMutex::Lock lock = co_await mutex.lock();
  trace.events.push_back(name + " in");
  trace.mostInside = std::max(trace.mostInside, ++trace.inside);
  co_await clock.delay(10ms, nullptr);
  --trace.inside;
  trace.events.push_back(name + " out");
  ++trace.finished;
}

TEST(AsyncMutex, OneHolderAtATimeInTheOrderAsked) {
  AsyncMutex mutex;
  test_support::FakeClock clock;
  Trace trace;
  // Started one after the other; each runs until its first wait.
  auto a = worker(mutex, clock, trace, "a");
  auto b = worker(mutex, clock, trace, "b");
  auto c = worker(mutex, clock, trace, "c");
  EXPECT_EQ(trace.events, std::vector<std::string>{"a in"});
  EXPECT_EQ(mutex.waiting(), 2u);

  ASSERT_TRUE(QTest::qWaitFor([&] { return trace.finished == 3; }, 5000));
  EXPECT_EQ(trace.events, (std::vector<std::string>{"a in", "a out", "b in", "b out", "c in", "c out"}));
  EXPECT_EQ(trace.mostInside, 1);
  EXPECT_FALSE(mutex.isLocked());
}

TEST(AsyncMutex, ReleasedLockGoesToTheWaiterNotToANewcomer) {
  AsyncMutex mutex;
  std::optional<AsyncMutex::Lock> held = mutex.tryLock();
  ASSERT_TRUE(held.has_value());
  EXPECT_FALSE(mutex.tryLock().has_value());

  bool waiterIn = false;
  auto waiter = [](AsyncMutex& mutex, bool& in) -> QCoro::Task<> {
    auto lock = co_await mutex.lock();
    in = true;
  }(mutex, waiterIn);
  EXPECT_FALSE(waiterIn);

  held->unlock();
  held->unlock();  // a second release does nothing
  // Handed over, but the waiter resumes only from the event loop: nobody may take the lock meanwhile.
  EXPECT_TRUE(mutex.isLocked());
  EXPECT_FALSE(mutex.tryLock().has_value());
  EXPECT_FALSE(waiterIn);

  foundation::runSync(std::move(waiter));
  EXPECT_TRUE(waiterIn);
  EXPECT_FALSE(mutex.isLocked());
  EXPECT_TRUE(mutex.tryLock().has_value());
}

TEST(AsyncMutex, AFailureInsideReleasesTheLock) {
  AsyncMutex mutex;
  auto failing = [](AsyncMutex& mutex) -> QCoro::Task<> {
    auto lock = co_await mutex.lock();
    throw std::runtime_error("refresh failed");
  };
  EXPECT_THROW(foundation::runSync(failing(mutex)), std::runtime_error);
  EXPECT_FALSE(mutex.isLocked());

  // A moved lock releases once, from where it ends up.
  std::optional<AsyncMutex::Lock> first = mutex.tryLock();
  AsyncMutex::Lock moved = std::move(*first);
  first.reset();
  EXPECT_TRUE(mutex.isLocked());
  moved.unlock();
  EXPECT_FALSE(mutex.isLocked());
}

}  // namespace
