#pragma once
// Runs of the desktop program itself (offscreen) by one user: a home folder, XDG folders and a runtime
// folder of their own, the state store's key from the environment. Kills what still runs at the end.
// Header only; the test target defines WD_DESKTOP_PROGRAM_PATH.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include "wd_desktop/application/single_instance.h"

namespace test_support {

class ProgramRuns {
 public:
  static constexpr int waitMs = 60'000;

  ProgramRuns() {
    EXPECT_TRUE(home.isValid());
    runtime = home.filePath(QStringLiteral("runtime"));
    std::filesystem::create_directories(runtime.toStdString());
    std::filesystem::permissions(runtime.toStdString(), std::filesystem::perms::owner_all);
  }
  ~ProgramRuns() {
    for (auto& program : programs) {
      if (program->state() != QProcess::NotRunning) {
        program->kill();
        program->waitForFinished(waitMs);
      }
    }
  }
  ProgramRuns(const ProgramRuns&) = delete;
  ProgramRuns& operator=(const ProgramRuns&) = delete;

  // A later start's wait for the running program's answer that a busy machine meets.
  static constexpr int answerWaitMs = 30'000;

  // The environment of a run (a later start waits for the answer for the given time, the program's own wait
  // where none is given).
  QProcessEnvironment environment(int secondStartWaitMs = 0) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"WD_TEST_RUNNER", "WD_DESKTOP_MODE", "WD_EXIT_AFTER_FIRST_PAINT", "WD_SECOND_START_WAIT_MS"}) {
      environment.remove(QString::fromLatin1(name));
    }
    if (secondStartWaitMs > 0) {
      environment.insert(QStringLiteral("WD_SECOND_START_WAIT_MS"), QString::number(secondStartWaitMs));
    }
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("WD_STATE_STORE_KEY"),
                       QStringLiteral("ProgramRunsKey0123456789abcdefgh"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    return environment;
  }

  // Starts the program in the environment above; it is running when this returns.
  QProcess& start(int secondStartWaitMs = 0) {
    auto& program = *programs.emplace_back(std::make_unique<QProcess>());
    program.setProcessEnvironment(environment(secondStartWaitMs));
    program.setWorkingDirectory(home.path());
    program.start(QStringLiteral(WD_DESKTOP_PROGRAM_PATH), {});
    EXPECT_TRUE(program.waitForStarted(waitMs));
    return program;
  }

  // The program's data folder and its lock file.
  QString dataFolder() const { return home.filePath(QStringLiteral("data/wd_desktop")); }
  QString lockFile() const {
    return QDir(dataFolder()).filePath(QString::fromLatin1(wd_desktop::SingleInstance::lockFileName));
  }

  // The process that holds the data folder's lock; 0 for none.
  qint64 lockHolder() const {
    QFile lock(lockFile());
    if (!lock.open(QIODevice::ReadOnly)) return 0;
    return lock.readLine().trimmed().toLongLong();
  }

  // Whether a program listens in the runtime folder.
  bool listening() const {
    return !QDir(runtime).entryList({QStringLiteral("wd_desktop-*")}, QDir::System | QDir::Files).isEmpty();
  }

  // Waits until the program has ended; its error output.
  static QString finish(QProcess& program) {
    if (program.state() != QProcess::NotRunning) {
      EXPECT_TRUE(program.waitForFinished(waitMs));
    }
    return QString::fromLocal8Bit(program.readAllStandardError());
  }

  // Waits until the program's error output holds the text (or the program ends); all of it so far.
  static QString waitForOutput(QProcess& program, const QString& text, QString& output) {
    // The caller checks the output itself.
    (void)QTest::qWaitFor(
        [&] {
          output += QString::fromLocal8Bit(program.readAllStandardError());
          return output.contains(text) || program.state() == QProcess::NotRunning;
        },
        waitMs);
    output += QString::fromLocal8Bit(program.readAllStandardError());
    return output;
  }

  QTemporaryDir home;
  QString runtime;
  std::vector<std::unique_ptr<QProcess>> programs;
};

}  // namespace test_support
