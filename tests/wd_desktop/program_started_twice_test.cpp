// The program itself, started twice by one user on one data folder (offscreen, in folders of its own): the
// later start asks the running one for its window and ends with code 0; after the running one is killed
// (kill -9), a new start takes its place.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include "wd_desktop/application/single_instance.h"

namespace {

constexpr int kWaitMs = 60'000;

class ProgramStartedTwiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    runtime = home.filePath(QStringLiteral("runtime"));
    std::filesystem::create_directories(runtime.toStdString());
    std::filesystem::permissions(runtime.toStdString(), std::filesystem::perms::owner_all);
  }

  void TearDown() override {
    for (auto& program : programs) {
      if (program->state() != QProcess::NotRunning) {
        program->kill();
        program->waitForFinished(kWaitMs);
      }
    }
  }

  QProcess& start() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"WD_TEST_RUNNER", "WD_DESKTOP_MODE", "WD_EXIT_AFTER_FIRST_PAINT"}) {
      environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("WD_STATE_STORE_KEY"), QStringLiteral("TwiceStartedKey0123456789abcdefg"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    auto& program = *programs.emplace_back(std::make_unique<QProcess>());
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(home.path());
    program.start(QStringLiteral(WD_DESKTOP_PROGRAM_PATH), {});
    EXPECT_TRUE(program.waitForStarted(kWaitMs));
    return program;
  }

  // The program that holds the data folder's lock.
  qint64 lockHolder() const {
    QFile lock(home.filePath(QStringLiteral("data/wd_desktop/")) + QString::fromLatin1(wd_desktop::SingleInstance::lockFileName));
    if (!lock.open(QIODevice::ReadOnly)) return 0;
    return lock.readLine().trimmed().toLongLong();
  }

  // Waits until the program's error output holds the text; all of it so far.
  static QString waitForOutput(QProcess& program, const QString& text, QString& output) {
    // The caller checks the output itself.
    (void)QTest::qWaitFor(
        [&] {
          output += QString::fromLocal8Bit(program.readAllStandardError());
          return output.contains(text) || program.state() == QProcess::NotRunning;
        },
        kWaitMs);
    output += QString::fromLocal8Bit(program.readAllStandardError());
    return output;
  }

  // A later start: it ends with code 0 after one line, and the running program is asked for its window.
  void expectALaterStartEnds(QProcess& running, QString& runningOutput) {
    QProcess& later = start();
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

  QTemporaryDir home;
  QString runtime;
  std::vector<std::unique_ptr<QProcess>> programs;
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

  next.terminate();
  ASSERT_TRUE(next.waitForFinished(kWaitMs));
  EXPECT_EQ(next.exitCode(), 0);
}

}  // namespace
