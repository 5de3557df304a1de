// scripts/demo, as a newcomer meets it: started twice at once while its demo host is slow to become ready
// (it starts when the test makes a file), then ended by a signal. One program is left, reaching a
// listening host, the other demo ends with code 0, and the signal ends everything the demo started. The
// demo runs the build's programs through wrappers that record their process ids; it builds nothing.

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <ostream>

#include <signal.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>

#include "support/program_runs.h"

namespace {

struct Ending {
  const char* name;
  int signal;
  bool toGroup;  // the terminal's signals reach the script's whole process group
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

// SIGTERM as from `kill` or an IDE's stop, SIGINT as from Ctrl+C, SIGHUP as from a closed terminal.
const Ending endings[] = {
    {"Sigterm", SIGTERM, false}, {"CtrlC", SIGINT, true}, {"ClosedTerminal", SIGHUP, true}};

class DemoScriptTest : public testing::TestWithParam<Ending>, protected test_support::ProgramRuns {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("programs")));
    // The demo host starts once the trigger file exists.
    writeProgram(
        QStringLiteral("demo_host"),
        QStringLiteral("while [ ! -e '%1' ]; do sleep 0.02; done\necho $$ >>'%2'\nexec '%3' \"$@\"\n")
            .arg(path("ready"), path("demo_host.pids"), QStringLiteral(WD_DEMO_HOST_PATH)));
    // Each program starts a stand-in host as a signed-in session does: detached, in the program's
    // environment.
    writeProgram(
        QStringLiteral("wd_desktop"),
        QStringLiteral("echo $$ >>'%1'\nsetsid -f sh -c 'echo $$ >>\"$1\"; exec \"$2\"' _ '%2' '%3'\n"
                       "exec '%4' \"$@\"\n")
            .arg(path("wd_desktop.pids"), path("stand_in_host.pids"), QStringLiteral(WD_STAND_IN_HOST_PATH),
                 QStringLiteral(WD_DESKTOP_PROGRAM_PATH)));
  }

  void TearDown() override {
    for (auto& demo : programs) {
      if (demo->state() != QProcess::NotRunning) ::kill(-static_cast<pid_t>(demo->processId()), SIGKILL);
    }
    for (const char* name : {"wd_desktop.pids", "demo_host.pids", "stand_in_host.pids"}) {
      for (const qint64 id : pids(name)) ::kill(static_cast<pid_t>(id), SIGKILL);
    }
  }

  QString path(const char* name) const { return home.filePath(QString::fromLatin1(name)); }

  void writeProgram(const QString& name, const QString& body) {
    QFile file(QDir(path("programs")).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(("#!/bin/sh\n" + body).toUtf8());
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
  }

  // Starts scripts/demo in a session of its own, as from a terminal of its own; its folder is the home
  // folder, so its program's data folder is the one of ProgramRuns.
  QProcess& startDemo() {
    QProcessEnvironment demoEnvironment = environment();
    demoEnvironment.insert(QStringLiteral("WD_DEMO_FOLDER"), home.path());
    demoEnvironment.insert(QStringLiteral("WD_DEMO_PROGRAMS"), path("programs"));
    auto& demo = *programs.emplace_back(std::make_unique<QProcess>());
    demo.setProcessEnvironment(demoEnvironment);
    demo.setProcessChannelMode(QProcess::MergedChannels);
    demo.start(QStringLiteral("setsid"), {QStringLiteral("bash"), QStringLiteral(WD_DEMO_SCRIPT_PATH)});
    EXPECT_TRUE(demo.waitForStarted(waitMs));
    return demo;
  }

  std::vector<qint64> pids(const char* name) const {
    QFile file(path(name));
    std::vector<qint64> ids;
    if (!file.open(QIODevice::ReadOnly)) return ids;
    while (!file.atEnd()) ids.push_back(file.readLine().trimmed().toLongLong());
    return ids;
  }

  static bool alive(qint64 id) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(id));
    return id > 0 && stat.open(QIODevice::ReadOnly) && !stat.readAll().contains(") Z ");
  }

  std::vector<qint64> living(const char* name) const {
    std::vector<qint64> ids;
    for (const qint64 id : pids(name)) {
      if (alive(id)) ids.push_back(id);
    }
    return ids;
  }

  QString hostLog() const {
    QFile log(path("demo_host.log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
  }

  static QString output(QProcess& demo, QString& gathered) {
    gathered += QString::fromLocal8Bit(demo.readAllStandardOutput());
    return gathered;
  }

  // Waits until `done` holds; false at once when `over` holds (what `done` needs can no longer come).
  static bool waitUntil(
      const std::function<bool()>& done, const std::function<bool()>& over = [] { return false; }) {
    bool gaveUp = false;
    const bool reached = QTest::qWaitFor(
        [&] {
          if (done()) return true;
          gaveUp = over();
          return gaveUp;
        },
        waitMs);
    return reached && !gaveUp;
  }
};

TEST_P(DemoScriptTest, TwoStartsLeaveOneProgramWithItsHostAndASignalEndsWhatTheDemoStarted) {
  QProcess* demos[] = {&startDemo(), &startDemo()};
  QString said[2];
  const auto anEnded = [&] {
    return demos[0]->state() == QProcess::NotRunning || demos[1]->state() == QProcess::NotRunning;
  };

  // The demo host is not ready yet: a program runs already, or a demo waits for the one that starts.
  ASSERT_TRUE(waitUntil(
      [&] {
        return alive(lockHolder()) ||
               output(*demos[0], said[0]).contains(QStringLiteral("waiting for the demo")) ||
               output(*demos[1], said[1]).contains(QStringLiteral("waiting for the demo"));
      },
      anEnded))
      << "neither a program nor a waiting demo; " << said[0].toStdString() << said[1].toStdString();
  QFile ready(path("ready"));
  ASSERT_TRUE(ready.open(QIODevice::WriteOnly));
  ready.close();

  ASSERT_TRUE(waitUntil(anEnded)) << said[0].toStdString() << said[1].toStdString();
  const int later = demos[0]->state() == QProcess::NotRunning ? 0 : 1;
  QProcess& running = *demos[1 - later];
  output(*demos[later], said[later]);
  EXPECT_EQ(demos[later]->exitCode(), 0) << said[later].toStdString();
  EXPECT_TRUE(said[later].contains(QStringLiteral("the demo already runs"))) << said[later].toStdString();
  EXPECT_TRUE(said[later].contains(QStringLiteral("its window is brought to the front")))
      << said[later].toStdString();

  // The program left runs against a listening demo host, the one that Halvorn.ini names.
  const auto readyLine =
      QRegularExpression(QStringLiteral("^ready port=(\\d+)"), QRegularExpression::MultilineOption)
          .match(hostLog());
  ASSERT_TRUE(readyLine.hasMatch()) << hostLog().toStdString();
  QFile ini(path("work/Halvorn.ini"));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  EXPECT_TRUE(ini.readAll().contains("SocketPort=" + readyLine.captured(1).toLatin1()));
  QTcpSocket probe;
  probe.connectToHost(QStringLiteral("127.0.0.1"), readyLine.captured(1).toUShort());
  ASSERT_TRUE(probe.waitForConnected(waitMs))
      << "the demo host does not listen: " << said[1 - later].toStdString();
  probe.abort();
  ASSERT_TRUE(
      waitUntil([&] { return hostLog().count(QLatin1Char('\n')) > 2; },
                [&] { return running.state() == QProcess::NotRunning || living("demo_host.pids").empty(); }))
      << "the program never reached its host: " << hostLog().toStdString()
      << output(running, said[1 - later]).toStdString();
  ASSERT_EQ(living("wd_desktop.pids").size(), 1u);
  EXPECT_EQ(living("wd_desktop.pids").front(), lockHolder());
  EXPECT_TRUE(waitUntil([&] { return living("stand_in_host.pids").size() == 1; }))
      << "the ended demo's stand-in host runs on";

  const Ending ending = GetParam();
  ::kill(ending.toGroup ? -static_cast<pid_t>(running.processId()) : static_cast<pid_t>(running.processId()),
         ending.signal);
  ASSERT_TRUE(running.waitForFinished(waitMs));
  EXPECT_EQ(running.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(running.exitCode(), 128 + ending.signal) << output(running, said[1 - later]).toStdString();
  for (const char* name : {"wd_desktop.pids", "demo_host.pids", "stand_in_host.pids"}) {
    EXPECT_TRUE(waitUntil([&] { return living(name).empty(); })) << name << ": one of them runs on";
  }
}

INSTANTIATE_TEST_SUITE_P(Endings, DemoScriptTest, testing::ValuesIn(endings),
                         [](const testing::TestParamInfo<Ending>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
