// Start-up work deferred until the window's first frame.

#include "foundation/first_frame.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCoroTask>
#include <QTest>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

class FirstFrameTest : public testing::Test {
 protected:
  // First-frame state is global, so each test resets it; otherwise an expected or shown frame
  // would carry over into the next test.
  void TearDown() override { foundation::resetFirstFrame(); }
  std::vector<std::string> ran;
};

// No frame is expected, so the work is not run inline but on the next turn of the event loop.
TEST_F(FirstFrameTest, WithoutAnExpectedFrameWorkRunsOnTheNextTurnOfTheEventLoop) {
  foundation::deferUntilFirstFrame([this] { ran.push_back("a"); });
  EXPECT_TRUE(ran.empty());
  QCoreApplication::processEvents();
  EXPECT_EQ(ran, std::vector<std::string>{"a"});
}

TEST_F(FirstFrameTest, ExpectedFrameHoldsWorkUntilItIsShownThenRunsItInOrder) {
  // The one-hour bound is far longer than the 30 ms pause, so only firstFrameShown can release the
  // work.
  foundation::expectFirstFrame(1h);
  foundation::deferUntilFirstFrame([this] { ran.push_back("a"); });
  foundation::deferUntilFirstFrame([] { throw std::runtime_error("failing work is logged"); });
  foundation::deferUntilFirstFrame([this] { ran.push_back("b"); });
  QTest::qWait(30);
  EXPECT_TRUE(ran.empty());

  foundation::firstFrameShown();
  EXPECT_TRUE(ran.empty()) << "the work runs from the event loop, not inside firstFrameShown";
  // Two entries are awaited because the throwing work adds none. "a" then "b" shows that the held
  // work runs in the order it was deferred, and that one failing piece does not stop the rest.
  EXPECT_TRUE(QTest::qWaitFor([this] { return ran.size() >= 2; }, 60'000));
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));

  // Once shown, later work no longer waits.
  foundation::deferUntilFirstFrame([this] { ran.push_back("c"); });
  QCoreApplication::processEvents();
  EXPECT_EQ(ran.back(), "c");
}

TEST_F(FirstFrameTest, AFrameThatNeverComesHoldsWorkOnlyUntilTheLongestWait) {
  // The start time is taken before expectFirstFrame, so the measured delay covers the whole 40 ms
  // bound that releases the work when no frame ever comes.
  const auto expected = std::chrono::steady_clock::now();
  foundation::expectFirstFrame(40ms);
  std::optional<std::chrono::steady_clock::duration> ranAfter;
  foundation::deferUntilFirstFrame([&] { ranAfter = std::chrono::steady_clock::now() - expected; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return ranAfter.has_value(); }, 60'000));
  EXPECT_GE(*ranAfter, 40ms);
}

TEST_F(FirstFrameTest, ACoroutineGoesOnAfterTheFirstFrame) {
  foundation::expectFirstFrame(1h);
  bool resumed = false;
  // The coroutine runs until afterFirstFrame and suspends there; with a one-hour bound it must
  // still be suspended 20 ms later.
  auto task = [](bool& flag) -> QCoro::Task<> {
    co_await foundation::afterFirstFrame();
    flag = true;
  }(resumed);
  QTest::qWait(20);
  EXPECT_FALSE(resumed);
  foundation::firstFrameShown();
  EXPECT_TRUE(QTest::qWaitFor([&] { return resumed; }, 60'000));
}

TEST_F(FirstFrameTest, WhenTheProgramEndsWorkThatHasNotRunNeverRunsAndWaitingCoroutinesGoOnToldSo) {
  // Before the frame: held work; after a frame: work already queued on the event loop.
  for (const bool frameCame : {false, true}) {
    SCOPED_TRACE(frameCame ? "the frame came" : "no frame came");
    // The state is reset at the start of each round as well as in TearDown, since both rounds
    // share one test.
    foundation::resetFirstFrame();
    ran.clear();
    foundation::expectFirstFrame(1h);
    std::optional<bool> shown;
    auto task = [](std::optional<bool>& result) -> QCoro::Task<> {
      result = co_await foundation::afterFirstFrame();
    }(shown);
    foundation::deferUntilFirstFrame([this] { ran.push_back("held"); });
    if (frameCame) foundation::firstFrameShown();

    // After this, neither held nor queued work runs, and neither does work deferred later; the
    // waiting coroutine resumes with false instead of staying suspended.
    foundation::endDeferredWork();
    foundation::deferUntilFirstFrame([this] { ran.push_back("late"); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.has_value(); }, 60'000)) << "left suspended";
    EXPECT_EQ(shown, std::optional<bool>(false));
    QTest::qWait(10);
    // The message, and with it ran.front(), is evaluated only when the check fails, that is when
    // ran is not empty, and it names the work that ran.
    EXPECT_TRUE(ran.empty()) << ran.front();
  }
}

}  // namespace
