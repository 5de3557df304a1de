// The program itself started again while one runs on the same data folder (offscreen, in folders of its
// own): a stopped program keeps the later start out with a message and a non-zero exit code, whatever its lock
// file says; a start during an exit leaves exactly one program; starts a moment apart leave one, and the
// others end with 0.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <algorithm>
#include <utility>
#include <vector>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QThread>

#include "support/program_runs.h"

namespace {

using test_support::ProgramRuns;

constexpr int kWaitMs = ProgramRuns::waitMs;
const QString kBroughtToFront = QStringLiteral("its window is brought to the front");
const QString kNotAnswering = QStringLiteral("does not answer");

class ProgramStartedAgainTest : public ::testing::Test {
 protected:
  // Starts the program and waits until it has its window: a later start is then answered.
  QProcess& startShown() {
    QProcess& program = runs.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs.lockHolder() == program.processId(); }, kWaitMs));
    expectALaterStartEnds();
    return program;
  }

  // A later start brings the running window to the front and ends with code 0.
  void expectALaterStartEnds() {
    QProcess& later = runs.start(ProgramRuns::answerWaitMs);
    const QString said = ProgramRuns::finish(later);
    EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(later.exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(said.contains(kBroughtToFront)) << said.toStdString();
  }

  // `count` starts `apart` from each other, in each round; `leftover` (where given) is the lock file's text
  // before each. One program runs, the others end with 0 once its window is brought to the front.
  void startsAMomentApart(int rounds, int count, std::chrono::milliseconds apart, const QByteArray* leftover) {
    for (int round = 0; round < rounds; ++round) {
      SCOPED_TRACE(round);
      if (leftover != nullptr) {
        ASSERT_TRUE(QDir().mkpath(runs.dataFolder()));
        QFile lock(runs.lockFile());
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        lock.write(*leftover);
      }
      std::vector<QProcess*> started;
      for (int i = 0; i < count; ++i) {
        if (i > 0) QThread::msleep(static_cast<unsigned long>(apart.count()));
        started.push_back(&runs.start(ProgramRuns::answerWaitMs));
      }
      const auto ended = [](const QProcess* program) { return program->state() == QProcess::NotRunning; };
      ASSERT_TRUE(QTest::qWaitFor([&] { return std::ranges::count_if(started, ended) == count - 1; }, kWaitMs));
      for (QProcess* program : started) {
        if (!ended(program)) continue;
        const QString said = ProgramRuns::finish(*program);
        EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program->exitCode(), 0) << said.toStdString();
        EXPECT_TRUE(said.contains(kBroughtToFront)) << said.toStdString();
        EXPECT_FALSE(said.contains(kNotAnswering)) << said.toStdString();
      }
      const auto running = std::ranges::find_if_not(started, ended);
      ASSERT_NE(running, started.end()) << "no program runs";
      EXPECT_EQ(runs.lockHolder(), (*running)->processId());
      (*running)->kill();  // the next round finds its lock
      ASSERT_TRUE((*running)->waitForFinished(kWaitMs));
    }
  }

  ProgramRuns runs;
};

// The stopped program keeps its lock whatever its lock file says (the text is changed in place): every later
// start is told and ends with a non-zero code, none takes the lock over or runs beside it.
TEST_F(ProgramStartedAgainTest, AStoppedProgramKeepsALaterStartOutAndTheUserIsTold) {
  QProcess& running = startShown();
  QFile lock(runs.lockFile());
  ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
  const QByteArray written = lock.readAll();
  lock.close();
  QList<QByteArray> lines = written.split('\n');
  ASSERT_GE(lines.size(), 3);
  lines[2] = "elsewhere.example";
  const auto rewrite = [&](const QByteArray& text) {
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
    lock.write(text);
    lock.close();
  };
  ASSERT_EQ(::kill(static_cast<pid_t>(running.processId()), SIGSTOP), 0);

  const std::pair<const char*, QByteArray> texts[]{
      {"as written", written},
      {"another host name", lines.join('\n')},
      {"unreadable", QByteArray("\x07\xff not a lock\n", 15)},
  };
  for (const auto& [name, text] : texts) {
    SCOPED_TRACE(name);
    rewrite(text);
    QProcess& later = runs.start();
    const QString said = ProgramRuns::finish(later);
    EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(later.exitCode(), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(kNotAnswering)) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("PELMOR läuft bereits, reagiert aber nicht")))
        << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("does not keep a second start out"))) << said.toStdString();
  }
  rewrite(written);
  ::kill(static_cast<pid_t>(running.processId()), SIGCONT);

  // The stopped program keeps its lock and, going on, answers again.
  EXPECT_EQ(running.state(), QProcess::Running);
  EXPECT_EQ(runs.lockHolder(), running.processId());
  expectALaterStartEnds();
}

// The running program is stopped right after its exit began (SIGTERM handled: it no longer listens) and
// goes on a moment after the later start has come: the later start waits for the lock and runs.
TEST_F(ProgramStartedAgainTest, AStartDuringASlowedExitLeavesExactlyOneProgram) {
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE(round);
    QProcess& ending = startShown();
    ASSERT_TRUE(runs.listening());
    ending.terminate();
    // Polled without pause, so that the program is stopped as close to the start of its exit as can be.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
    while (runs.listening() && std::chrono::steady_clock::now() < deadline) {
    }
    ASSERT_FALSE(runs.listening());
    const bool stopped = ::kill(static_cast<pid_t>(ending.processId()), SIGSTOP) == 0;

    QProcess& later = runs.start(ProgramRuns::answerWaitMs);
    // Lets the later start meet the stalled exit (the checks below hold whatever it met).
    QThread::msleep(300);
    if (stopped) ::kill(static_cast<pid_t>(ending.processId()), SIGCONT);
    ASSERT_TRUE(ending.waitForFinished(kWaitMs));
    EXPECT_EQ(ending.exitCode(), 0);

    ASSERT_TRUE(QTest::qWaitFor([&] { return runs.lockHolder() == later.processId(); }, kWaitMs))
        << ProgramRuns::finish(later).toStdString();
    EXPECT_EQ(later.state(), QProcess::Running);
    expectALaterStartEnds();
    later.kill();
    ASSERT_TRUE(later.waitForFinished(kWaitMs));
  }
}

// A double click on the program's icon, each time after a lock left behind (by the program killed in the round
// before, or garbage): one program with its window, the other start ends with code 0 without a message.
TEST_F(ProgramStartedAgainTest, TwoStartsAMomentApartLeaveOneProgram) {
  startsAMomentApart(20, 2, std::chrono::milliseconds(10), nullptr);
}

TEST_F(ProgramStartedAgainTest, TwoStartsAMomentApartAfterAGarbageLockLeaveOneProgram) {
  const QByteArray garbage("\x07\xff not a lock\n", 15);
  startsAMomentApart(20, 2, std::chrono::milliseconds(10), &garbage);
}

// Several starts at once on a garbage lock left behind: the one that locks it runs.
TEST_F(ProgramStartedAgainTest, SeveralStartsAtOnceAfterAGarbageLockLeaveOneProgram) {
  const QByteArray garbage("\x07\xff not a lock\n", 15);
  startsAMomentApart(10, 4, std::chrono::milliseconds(0), &garbage);
}

}  // namespace
