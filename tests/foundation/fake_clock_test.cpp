// The fake clock of tests/support, which the tests of every package use for their durations.

#include "support/fake_clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QObject>

#include "foundation/run_sync.h"

namespace {

using namespace std::chrono_literals;
using test_support::FakeClock;

// Waits on the fake clock, then logs its name with the clock's elapsed milliseconds, so the log
// shows both the order in which the waits ended and the fake time at which each one ended.
QCoro::Task<> sleeper(FakeClock& clock, std::chrono::milliseconds duration, std::string name,
                      std::vector<std::string>& log) {
  co_await clock.delay(duration, nullptr);
  log.push_back(name + "@" + std::to_string(clock.elapsed().count()));
}

QCoro::Task<> both(FakeClock& clock, std::vector<std::string>& log) {
  // Both tasks start before either is awaited, so both delays are pending at once. The slow delay
  // is registered first, yet the log must still show the fast one first.
  auto slow = sleeper(clock, 60s, "slow", log);
  auto fast = sleeper(clock, 250ms, "fast", log);
  co_await std::move(fast);
  co_await std::move(slow);
}

// Nothing turns auto-advance off here, so the clock moves straight to each due delay: 250 ms ends
// first, then 60 s, and elapsed stops at exactly 60 s.
TEST(FakeClock, AutoAdvanceEndsDelaysInOrderOfTheirEnd) {
  FakeClock clock;
  std::vector<std::string> log;
  foundation::runSync(both(clock, log));
  EXPECT_EQ(log, (std::vector<std::string>{"fast@250", "slow@60000"}));
  EXPECT_EQ(clock.elapsed(), 60s);
}

TEST(FakeClock, AdvanceMovesTimeAndEndsOnlyTheDelaysDueByThen) {
  FakeClock clock;
  clock.setAutoAdvance(false);
  std::vector<std::string> log;
  auto first = sleeper(clock, 1s, "first", log);
  auto second = sleeper(clock, 3s, "second", log);
  EXPECT_EQ(clock.pendingDelays(), 2u);
  // A 2 s advance passes the 1 s delay but not the 3 s one. The log reads first@1000, not
  // first@2000, so a delay ends at its own due time, not at the end of the advance.
  clock.advance(2s);
  EXPECT_EQ(log, (std::vector<std::string>{"first@1000"}));
  EXPECT_EQ(clock.elapsed(), 2s);
  clock.advance(1s);
  EXPECT_EQ(log, (std::vector<std::string>{"first@1000", "second@3000"}));
  EXPECT_EQ(clock.pendingDelays(), 0u);
}

// The result is true when the time ran out and false when the owner was destroyed first.
QCoro::Task<> waitFor(std::shared_ptr<FakeClock> clock, std::chrono::milliseconds duration, const QObject* owner,
                      std::optional<bool>& result) {
  result = co_await clock->delay(duration, owner);
}

TEST(FakeClock, AnOwnersEndEndsOnlyItsOwnWait) {
  auto clock = std::make_shared<test_support::FakeClock>();
  clock->setAutoAdvance(false);
  auto gone = std::make_unique<QObject>();
  QObject stays;
  std::optional<bool> first;
  std::optional<bool> second;
  QCoro::Task<> a = waitFor(clock, 1s, gone.get(), first);
  QCoro::Task<> b = waitFor(clock, 1s, &stays, second);
  // Destroying one owner must end only its wait. The event loop runs once before the check, and
  // then the other wait is still pending and ends normally on advance.
  gone.reset();
  QCoreApplication::processEvents();
  EXPECT_EQ(first, false);
  EXPECT_FALSE(second.has_value());
  EXPECT_EQ(clock->pendingDelays(), 1u);
  clock->advance(1s);
  EXPECT_EQ(second, true);
  EXPECT_EQ(clock->elapsed(), 1s);
}

}  // namespace
