// The program itself, started twice by one user on one data folder (offscreen, in folders of its own): the
// later start asks the running one for its window and ends with code 0; after the running one is killed
// (kill -9), a new start takes its place, guarded.

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QTest>

#include "support/program_runs.h"

namespace {

constexpr int kWaitMs = test_support::ProgramRuns::waitMs;

class ProgramStartedTwiceTest : public ::testing::Test, protected test_support::ProgramRuns {
 protected:
  // A later start: it ends with code 0 after one line, and the running program is asked for its window.
  void expectALaterStartEnds(QProcess& running, QString& runningOutput) {
    QProcess& later = start(answerWaitMs);
    ASSERT_TRUE(later.waitForFinished(kWaitMs));
    EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(later.exitCode(), 0);
    const QString said = QString::fromLocal8Bit(later.readAllStandardError());
    EXPECT_EQ(said.count(QStringLiteral("the program already runs for")), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("its window is brought to the front"))) << said.toStdString();
    EXPECT_TRUE(waitForOutput(running, QStringLiteral("a later start asked for the window"), runningOutput)
                    .contains(QStringLiteral("a later start asked for the window")))
        << runningOutput.toStdString();
    EXPECT_EQ(running.state(), QProcess::Running);
  }
};

TEST_F(ProgramStartedTwiceTest, ALaterStartShowsTheRunningWindowAndAKilledOneIsTakenOver) {
  QProcess& first = start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return lockHolder() == first.processId(); }, kWaitMs));
  QString firstOutput;
  expectALaterStartEnds(first, firstOutput);

  const qint64 firstId = first.processId();
  first.kill();  // SIGKILL: the lock file and the socket stay behind
  ASSERT_TRUE(first.waitForFinished(kWaitMs));
  EXPECT_EQ(lockHolder(), firstId);

  QProcess& next = start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return lockHolder() == next.processId(); }, kWaitMs))
      << "the lock of the killed program is taken over";
  QString nextOutput;
  expectALaterStartEnds(next, nextOutput);
  EXPECT_FALSE(nextOutput.contains(QStringLiteral("start-up failed"))) << nextOutput.toStdString();
  EXPECT_FALSE(nextOutput.contains(QStringLiteral("does not keep a second start out"))) << nextOutput.toStdString();

  next.terminate();
  ASSERT_TRUE(next.waitForFinished(kWaitMs));
  EXPECT_EQ(next.exitCode(), 0);
}

}  // namespace
