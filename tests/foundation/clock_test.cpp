// A clock's wait ends when its time has passed, or early when the object it belongs to is destroyed:
// both the system clock and the fake clock of tests/support.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <QCoreApplication>
#include <QObject>

#include "foundation/clock.h"
#include "foundation/run_sync.h"
#include "support/fake_clock.h"

namespace {

using namespace std::chrono_literals;

// Stores the delay's boolean in result, so result stays empty until the wait has really ended and
// the coroutine has resumed.
QCoro::Task<> waitFor(std::shared_ptr<foundation::Clock> clock, std::chrono::milliseconds duration,
                      const QObject* owner, std::optional<bool>& result) {
  result = co_await clock->delay(duration, owner);
}

struct ClockCase {
  const char* name;
  // A factory instead of an instance, so each test gets a fresh clock with no delays left over
  // from another test.
  std::shared_ptr<foundation::Clock> (*make)();
};

// Makes gtest print the parameter by its name instead of by its raw bytes.
void PrintTo(const ClockCase& c, std::ostream* out) { *out << c.name; }

class ClockWait : public testing::TestWithParam<ClockCase> {};

// False from the event loop's next turn, not from inside the owner's destructor.
TEST_P(ClockWait, EndsWithFalseSoonAfterItsOwnerIsDestroyed) {
  const std::shared_ptr<foundation::Clock> clock = GetParam().make();
  auto owner = std::make_unique<QObject>();
  std::optional<bool> result;
  QCoro::Task<> wait = waitFor(clock, 1h, owner.get(), result);
  // The owner goes away while the one-hour wait is still pending. The result must stay empty until
  // the event loop turns.
  owner.reset();
  EXPECT_FALSE(result.has_value());
  QCoreApplication::processEvents();
  EXPECT_EQ(result, false);
  EXPECT_TRUE(wait.isReady());
  // Only the fake clock reports its delays; none may stay registered once the owner is gone.
  if (auto* fake = dynamic_cast<test_support::FakeClock*>(clock.get())) {
    EXPECT_EQ(fake->pendingDelays(), 0u);
  }
}

TEST_P(ClockWait, EndsWithTrueWhenItsTimeHasPassedAndNotAgainWhenItsOwnerGoesLater) {
  const std::shared_ptr<foundation::Clock> clock = GetParam().make();
  auto owner = std::make_unique<QObject>();
  std::optional<bool> result;
  // runSync drives the wait to its end. Destroying the owner afterwards must not deliver a second
  // result into the cleared optional.
  foundation::runSync(waitFor(clock, 5ms, owner.get(), result));
  EXPECT_EQ(result, true);
  result.reset();
  owner.reset();
  EXPECT_FALSE(result.has_value());
}

TEST_P(ClockWait, WithoutAnOwnerEndsWithTrue) {
  const std::shared_ptr<foundation::Clock> clock = GetParam().make();
  std::optional<bool> result;
  // With a null owner, nothing can end the wait early.
  foundation::runSync(waitFor(clock, 1ms, nullptr, result));
  EXPECT_EQ(result, true);
}

std::shared_ptr<foundation::Clock> makeSystemClock() { return std::make_shared<foundation::SystemClock>(); }
std::shared_ptr<foundation::Clock> makeFakeClock() { return std::make_shared<test_support::FakeClock>(); }

// The name generator turns each case into a "System" or "Fake" suffix on the test names.
INSTANTIATE_TEST_SUITE_P(BothClocks, ClockWait,
                         testing::Values(ClockCase{"System", &makeSystemClock}, ClockCase{"Fake", &makeFakeClock}),
                         [](const testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

}  // namespace
