// scripts/demo, as a newcomer meets it. Started twice at once over a stale log while its demo host is slow to
// become ready (it starts when the test makes a file): one program is left, reaching a listening host, and
// the other demo ends with code 0. A signal to the demo left ends everything it started, the program by its
// own clean end (its lock file removed and, where the kernel keeps it, its exit code 0), and the demo ends
// only after its program; while the demo ends, its second SIGINT or SIGTERM, counting the one that began the
// end, kills a program that has not ended, a SIGHUP never does and never counts; after SIGKILL the program
// runs on with a host that lives, and everything ends with it. The owner's program quitting while a later
// start hands over: the owner's demo ends at once, the later program takes over the host, and a third start
// brings its window to the front. A SIGHUP that cuts the demo's wait short just as the wait reaps a stand-in
// program still lets the demo end. The demo runs the build's programs through wrappers that record their
// process ids; it builds nothing. It starts with the default signal dispositions, whatever the test program
// inherited.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTest>

#include "support/program_runs.h"

namespace {

struct Ending {
  const char* name;
  int signal;
  bool toGroup;              // the terminal's signals reach the script's whole process group
  std::vector<int> later{};  // signals that come one by one while the demo waits for its program to end
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

// SIGTERM as from `kill` or an IDE's stop, SIGINT as from Ctrl+C, SIGHUP twice as from a closed terminal
// (its shell passes one on, the kernel sends another as the shell exits), SIGKILL as from `kill -9` or an
// IDE's stop after its grace; the terminal closed while the demo waits after a Ctrl+C; SIGHUP, then SIGTERM,
// as from a logout or a terminal closed while the demo is stopped (Ctrl+Z); Ctrl+C or SIGTERM given again
// while the demo waits for a program that does not end, also after a SIGHUP began the end.
const Ending endings[] = {
    {"Sigterm", SIGTERM, false},
    {"CtrlC", SIGINT, true},
    {"ClosedTerminal", SIGHUP, true, {SIGHUP}},
    {"Sigkill", SIGKILL, false},
    {"CtrlCThenClosedTerminal", SIGINT, true, {SIGHUP, SIGHUP}},
    {"HangupThenSigterm", SIGHUP, true, {SIGTERM}},
    {"CtrlCTwiceToAProgramThatDoesNotEnd", SIGINT, true, {SIGINT}},
    {"SigtermTwiceToAProgramThatDoesNotEnd", SIGTERM, false, {SIGTERM}},
    {"HangupThenSigtermTwiceToAProgramThatDoesNotEnd", SIGHUP, true, {SIGTERM, SIGTERM}}};

// The number of the later signal that kills the program: the demo's second SIGINT or SIGTERM, counting the
// first signal; none where no such signal comes.
std::optional<std::size_t> killingSignal(const Ending& ending) {
  int strikes = ending.signal == SIGHUP ? 0 : 1;
  for (std::size_t number = 0; number < ending.later.size(); ++number) {
    if (ending.later[number] != SIGHUP && ++strikes == 2) return number;
  }
  return std::nullopt;
}

// A descriptor of a process, opened while it runs, through which the kernel tells how it ended once its
// parent has reaped it, whoever that parent is (Linux 6.15 on).
class ProcessHandle {
 public:
  explicit ProcessHandle(qint64 id) : _descriptor(static_cast<int>(::syscall(SYS_pidfd_open, id, 0))) {}
  ~ProcessHandle() {
    if (_descriptor >= 0) ::close(_descriptor);
  }
  ProcessHandle(const ProcessHandle&) = delete;
  ProcessHandle& operator=(const ProcessHandle&) = delete;

  // The exit status in waitpid's form; none while the process is not yet reaped, or where the kernel keeps
  // none.
  std::optional<int> exitStatus() const {
    // The kernel's PIDFD_GET_INFO answer, as far as the exit code.
    struct Info {
      std::uint64_t mask = 0;
      std::uint64_t cgroupId = 0;
      std::uint32_t ids[11] = {};  // process ids and credentials
      std::int32_t exitCode = 0;
    };
    constexpr std::uint64_t exitKnown = 1u << 3;
    Info info;
    info.mask = exitKnown;
    if (_descriptor < 0 || ::ioctl(_descriptor, _IOWR(0xFF, 11, Info), &info) != 0) return std::nullopt;
    if ((info.mask & exitKnown) == 0) return std::nullopt;
    return info.exitCode;
  }

 private:
  int _descriptor;
};

std::string describe(int status) {
  if (WIFEXITED(status)) return "it exited with code " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "it was killed by signal " + std::to_string(WTERMSIG(status));
  return "status " + std::to_string(status);
}

// Whether the kernel keeps how a reaped process ended, found once with a child of the test's own.
bool kernelKeepsExitStatuses() {
  static const bool keeps = [] {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(7);
    if (child < 0) return false;
    // The child is not reaped before the waitpid below, so the descriptor is its own.
    const ProcessHandle handle(child);
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::optional<int> kept = handle.exitStatus();
    return kept && WIFEXITED(*kept) && WEXITSTATUS(*kept) == 7;
  }();
  return keeps;
}

class DemoScript : public testing::Test, protected test_support::ProgramRuns {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("programs")));
    // The demo host starts once the trigger file exists.
    writeProgram(
        QStringLiteral("demo_host"),
        QStringLiteral("while [ ! -e '%1' ]; do sleep 0.02; done\necho $$ >>'%2'\nexec '%3' \"$@\"\n")
            .arg(path("ready"), path("demo_host.pids"), QStringLiteral(WD_DEMO_HOST_PATH)));
    // Each program waits while the hold file exists, then starts; once the sign-in file exists, it starts a
    // stand-in host as a signed-in session does: detached, in the program's environment.
    writeProgram(
        QStringLiteral("wd_desktop"),
        QStringLiteral("echo $$ >>'%1'\nwhile [ -e '%2' ]; do sleep 0.02; done\n"
                       "setsid -f sh -c 'while [ ! -e \"$1\" ]; do kill -0 \"$2\" 2>/dev/null || exit 0\n"
                       "  sleep 0.02; done; echo $$ >>\"$3\"; exec \"$4\"' _ '%3' $$ '%4' '%5'\n"
                       "exec '%6' \"$@\"\n")
            .arg(path("wd_desktop.pids"), path("hold"), path("sign-in"), path("stand_in_host.pids"),
                 QStringLiteral(WD_STAND_IN_HOST_PATH), QStringLiteral(WD_DESKTOP_PROGRAM_PATH)));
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

  void writeProgram(const QString& name, const QString& body, const char* folder = "programs") {
    QFile file(QDir(path(folder)).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(("#!/bin/sh\n" + body).toUtf8());
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
  }

  void makeFile(const char* name) {
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }

  // Starts scripts/demo in a session of its own, as from a terminal of its own; its folder is the home
  // folder, so its program's data folder is the one of ProgramRuns. Commands in the folder `commandsFirst`
  // stand in for the system's.
  QProcess& startDemo(const QString& commandsFirst = {}) {
    QProcessEnvironment demoEnvironment = environment();
    if (!commandsFirst.isEmpty()) {
      demoEnvironment.insert(QStringLiteral("PATH"), commandsFirst + QLatin1Char(':') +
                                                         demoEnvironment.value(QStringLiteral("PATH")));
    }
    demoEnvironment.insert(QStringLiteral("WD_DEMO_FOLDER"), home.path());
    demoEnvironment.insert(QStringLiteral("WD_DEMO_PROGRAMS"), path("programs"));
    auto& demo = *programs.emplace_back(std::make_unique<QProcess>());
    demo.setProcessEnvironment(demoEnvironment);
    demo.setProcessChannelMode(QProcess::MergedChannels);
    // A test program started in the background of a script ignores SIGINT, and so would the demo: a shell
    // cannot trap a signal that it started with ignored.
    demo.setChildProcessModifier([] {
      for (int number = 1; number < NSIG; ++number) ::signal(number, SIG_DFL);
      sigset_t none;
      sigemptyset(&none);
      ::sigprocmask(SIG_SETMASK, &none, nullptr);
    });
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

  // The process's state letter from /proc (R, S, T, Z, ...); 0 for none.
  static char state(qint64 id) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(id));
    if (id <= 0 || !stat.open(QIODevice::ReadOnly)) return 0;
    const QByteArray line = stat.readAll();
    const qsizetype end = line.lastIndexOf(") ");
    return end < 0 || end + 2 >= line.size() ? 0 : line.at(end + 2);
  }

  static bool alive(qint64 id) {
    const char letter = state(id);
    return letter != 0 && letter != 'Z';
  }

  // Where in the kernel the process sleeps ("do_wait" while it waits for a child); empty for none.
  static QByteArray waitChannel(qint64 id) {
    QFile wchan(QStringLiteral("/proc/%1/wchan").arg(id));
    return wchan.open(QIODevice::ReadOnly) ? wchan.readAll().trimmed() : QByteArray();
  }

  // The process's children, reaped or not; none where the kernel does not list them.
  static std::optional<std::vector<qint64>> children(qint64 id) {
    QFile list(QStringLiteral("/proc/%1/task/%1/children").arg(id));
    if (!list.open(QIODevice::ReadOnly)) return std::nullopt;
    std::vector<qint64> ids;
    for (const QByteArray& child : list.readAll().split(' ')) {
      if (!child.trimmed().isEmpty()) ids.push_back(child.trimmed().toLongLong());
    }
    return ids;
  }

  // The value of a "name:" line of a file of /proc; empty where there is none.
  static QByteArray procField(const QString& file, const char* field) {
    QFile proc(file);
    if (!proc.open(QIODevice::ReadOnly)) return {};
    // Read whole: a file of /proc has no size, so it is at its end before it is read.
    for (const QByteArray& line : proc.readAll().split('\n')) {
      if (line.startsWith(field)) return line.mid(qstrlen(field)).trimmed();
    }
    return {};
  }

  // Whether the signal is in the process's signal set of /proc/<id>/status named by `field` ("SigCgt:" for
  // the signals it catches, "ShdPnd:" for those sent to it and not yet taken).
  static bool inSignalSet(qint64 id, const char* field, int signal) {
    if (id <= 0) return false;
    return (procField(QStringLiteral("/proc/%1/status").arg(id), field).toULongLong(nullptr, 16) >>
            (signal - 1)) &
           1;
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

  static bool ended(const QProcess& demo) { return demo.state() == QProcess::NotRunning; }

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

  // The demo host answers on the port that Halvorn.ini names.
  void expectTheHostListens() const {
    const auto readyLine =
        QRegularExpression(QStringLiteral("^ready port=(\\d+)"), QRegularExpression::MultilineOption)
            .match(hostLog());
    ASSERT_TRUE(readyLine.hasMatch()) << hostLog().toStdString();
    QFile ini(path("work/Halvorn.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains("SocketPort=" + readyLine.captured(1).toLatin1()));
    QTcpSocket probe;
    probe.connectToHost(QStringLiteral("127.0.0.1"), readyLine.captured(1).toUShort());
    EXPECT_TRUE(probe.waitForConnected(waitMs)) << "the demo host does not listen";
  }

  // A later start brings the running program's window to the front and ends with 0.
  static void expectAHandOver(QProcess& demo, QString& said) {
    ASSERT_TRUE(ended(demo) || demo.waitForFinished(waitMs)) << output(demo, said).toStdString();
    output(demo, said);
    EXPECT_EQ(demo.exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("the demo already runs"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("its window is brought to the front"))) << said.toStdString();
  }

  // A sign-in of the running program starts a stand-in host that lives: its window opens.
  void expectASignInGetsALivingHost() {
    makeFile("sign-in");
    const auto window = [&] {
      const std::vector<qint64> hosts = living("stand_in_host.pids");
      if (hosts.size() != 1) return false;
      QLocalSocket socket;
      socket.connectToServer(QStringLiteral("IPC_WND") + QString::number(hosts.front(), 16));
      return socket.waitForConnected(1000);
    };
    EXPECT_TRUE(waitUntil(window, [&] {
      return !pids("stand_in_host.pids").empty() && living("stand_in_host.pids").empty();
    })) << "the stand-in host ended at once or never opened its window";
  }

  // Nothing the demo started runs any more, and, where it was not killed, the program ended through its own
  // end, which removes its lock file after writing its state (a kill leaves the file, unless it comes late).
  void expectAllEnded(bool killed = false) {
    for (const char* name : {"wd_desktop.pids", "demo_host.pids", "stand_in_host.pids"}) {
      EXPECT_TRUE(waitUntil([&] { return living(name).empty(); })) << name << ": one of them runs on";
    }
    if (!killed) {
      EXPECT_FALSE(QFile::exists(lockFile())) << "the program did not end by its own end";
    }
  }
};

class DemoScriptTest : public DemoScript, public testing::WithParamInterface<Ending> {};

TEST_P(DemoScriptTest, TwoStartsLeaveOneProgramWithItsHostAndEverythingEndsWithIt) {
  // An earlier demo's log, which the demo empties before its host starts.
  {
    QFile staleLog(path("demo_host.log"));
    ASSERT_TRUE(staleLog.open(QIODevice::WriteOnly));
    staleLog.write("ready port=1 directory=/stale\nGET /stale\nGET /stale\n");
  }
  QProcess* demos[] = {&startDemo(), &startDemo()};
  QString said[2];
  const auto anEnded = [&] { return ended(*demos[0]) || ended(*demos[1]); };

  // The demo host is not ready yet: a program runs already, or a demo waits for the one that starts.
  ASSERT_TRUE(waitUntil(
      [&] {
        return alive(lockHolder()) ||
               output(*demos[0], said[0]).contains(QStringLiteral("waiting for the demo")) ||
               output(*demos[1], said[1]).contains(QStringLiteral("waiting for the demo"));
      },
      anEnded))
      << "neither a program nor a waiting demo; " << said[0].toStdString() << said[1].toStdString();
  makeFile("ready");

  ASSERT_TRUE(waitUntil(anEnded)) << said[0].toStdString() << said[1].toStdString();
  const int later = ended(*demos[0]) ? 0 : 1;
  QProcess& running = *demos[1 - later];
  expectAHandOver(*demos[later], said[later]);

  // The program left runs against a listening demo host, the one that Halvorn.ini names.
  expectTheHostListens();
  ASSERT_TRUE(waitUntil([&] { return hostLog().count(QLatin1Char('\n')) > 2; },
                        [&] { return ended(running) || living("demo_host.pids").empty(); }))
      << "the program never reached its host: " << hostLog().toStdString()
      << output(running, said[1 - later]).toStdString();
  ASSERT_EQ(living("wd_desktop.pids").size(), 1u);
  const qint64 program = living("wd_desktop.pids").front();
  EXPECT_EQ(program, lockHolder());
  const ProcessHandle programHandle(program);
  // The program keeps the demo's shared lock of programs.lock through its descriptor 7, open for reading and
  // writing.
  EXPECT_EQ(QFileInfo(QStringLiteral("/proc/%1/fd/7").arg(program)).canonicalFilePath(),
            QFileInfo(path("programs.lock")).canonicalFilePath());
  const QByteArray flags = procField(QStringLiteral("/proc/%1/fdinfo/7").arg(program), "flags:");
  bool octal = false;
  EXPECT_EQ(flags.toInt(&octal, 8) & O_ACCMODE, O_RDWR) << "flags " << flags.toStdString();
  EXPECT_TRUE(octal) << "flags " << flags.toStdString();

  const Ending ending = GetParam();
  const bool demoKilled = ending.signal == SIGKILL;
  const std::optional<std::size_t> killing = killingSignal(ending);
  const bool killedByTheDemo = killing.has_value();
  if (!demoKilled) expectASignInGetsALivingHost();
  const qint64 script = running.processId();
  const auto signalTheDemo = [&](int signal) {
    ::kill(ending.toGroup ? -static_cast<pid_t>(script) : static_cast<pid_t>(script), signal);
  };
  if (!ending.later.empty()) {
    // The program is held stopped, so its end cannot be over before the demo has taken the later signals.
    ::kill(static_cast<pid_t>(program), SIGSTOP);
    ASSERT_TRUE(waitUntil([&] { return state(program) == 'T'; }, [&] { return !alive(program); }));
  }
  signalTheDemo(ending.signal);
  if (!ending.later.empty()) {
    // The demo's end has sent SIGTERM, which waits while the program is held, and the demo waits for it.
    ASSERT_TRUE(waitUntil([&] { return inSignalSet(program, "ShdPnd:", SIGTERM) && state(script) == 'S'; },
                          [&] { return ended(running) || !alive(program); }))
        << "the demo ended, or never sent its program SIGTERM: "
        << output(running, said[1 - later]).toStdString();
    for (std::size_t number = 0; number < ending.later.size(); ++number) {
      const int signal = ending.later[number];
      signalTheDemo(signal);
      if (number == killing) break;
      // The demo has taken the signal once it is no longer pending there and the demo sleeps again, which it
      // does only after the signal's trap has run.
      ASSERT_TRUE(waitUntil([&] {
        return !inSignalSet(script, "ShdPnd:", signal) && (state(script) == 'S' || !alive(script));
      })) << "the demo never took the signal";
      ASSERT_TRUE(alive(script)) << "the demo ended at signal " << signal
                                 << " instead of waiting for its program: "
                                 << output(running, said[1 - later]).toStdString();
    }
    // A program not killed goes on and takes its SIGTERM.
    if (!killedByTheDemo) ::kill(static_cast<pid_t>(program), SIGCONT);
  }
  ASSERT_TRUE(ended(running) || running.waitForFinished(waitMs)) << "the demo does not end";
  if (demoKilled) {
    // The program runs on with its host; a sign-in gets a stand-in host that lives, and all ends with the
    // program (closed as its window would be).
    EXPECT_TRUE(alive(program));
    expectTheHostListens();
    expectASignInGetsALivingHost();
    ::kill(static_cast<pid_t>(program), SIGTERM);
  } else {
    EXPECT_EQ(running.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(running.exitCode(), 128 + ending.signal) << output(running, said[1 - later]).toStdString();
    // The demo ends only after it has reaped its program; the kernel then tells how the program ended.
    EXPECT_EQ(state(program), 0) << "the demo ended before its program";
    if (kernelKeepsExitStatuses()) {
      const std::optional<int> status = programHandle.exitStatus();
      ASSERT_TRUE(status) << "the demo ended before its program was reaped";
      if (killedByTheDemo) {
        EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL) << describe(*status);
      } else {
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
            << "the program did not end by its own end: " << describe(*status);
      }
    } else {
      std::cout << "This kernel keeps no exit status of a reaped process: how the program ended is told only "
                   "by its lock file.\n";
    }
  }
  expectAllEnded(killedByTheDemo);
}

INSTANTIATE_TEST_SUITE_P(Endings, DemoScriptTest, testing::ValuesIn(endings),
                         [](const testing::TestParamInfo<Ending>& info) {
                           return std::string(info.param.name);
                         });

// The owner's program quits while a later start's program is on its way: the owner's demo ends with its
// program's code at once, the later program takes over the folder and the demo host, a third start brings
// its window to the front, and a signal to the later demo ends everything.
TEST_F(DemoScript, TheOwnersProgramQuittingWhileALaterStartHandsOverLeavesTheLaterOneRunning) {
  makeFile("ready");
  QProcess& owner = startDemo();
  ASSERT_TRUE(waitUntil([&] { return alive(lockHolder()); }, [&] { return ended(owner); }))
      << owner.readAll().toStdString();
  const qint64 first = lockHolder();

  makeFile("hold");
  QProcess& later = startDemo();
  QString saidLater;
  ASSERT_TRUE(waitUntil([&] { return pids("wd_desktop.pids").size() == 2; }, [&] { return ended(later); }))
      << output(later, saidLater).toStdString();
  // The program takes SIGTERM as a quit from its event loop on; before, SIGTERM ends it as a crash would.
  ASSERT_TRUE(
      waitUntil([&] { return inSignalSet(first, "SigCgt:", SIGTERM); }, [&] { return !alive(first); }))
      << "the owner's program ended before it took SIGTERM: " << owner.readAll().toStdString();
  ::kill(static_cast<pid_t>(first), SIGTERM);
  ASSERT_TRUE(owner.waitForFinished(waitMs)) << "the owner's demo waits for the later start";
  EXPECT_EQ(owner.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(owner.exitCode(), 0) << owner.readAll().toStdString();

  ASSERT_TRUE(QFile::remove(path("hold")));
  const qint64 second = pids("wd_desktop.pids").back();
  ASSERT_TRUE(waitUntil([&] { return lockHolder() == second; }, [&] { return !alive(second); }))
      << output(later, saidLater).toStdString();
  expectTheHostListens();
  EXPECT_EQ(living("demo_host.pids").size(), 1u);

  QProcess& third = startDemo();
  QString saidThird;
  expectAHandOver(third, saidThird);
  EXPECT_EQ(lockHolder(), second);

  ::kill(static_cast<pid_t>(later.processId()), SIGTERM);
  ASSERT_TRUE(later.waitForFinished(waitMs));
  EXPECT_EQ(later.exitCode(), 143) << output(later, saidLater).toStdString();
  expectAllEnded();
}

// A SIGINT to the script alone while its first command runs (a non-interactive shell drops one that it has
// no trap for then): the demo ends with 130 and starts nothing.
TEST_F(DemoScript, ASigintWhileItsFirstCommandRunsEndsItAndStartsNothing) {
  makeFile("ready");
  makeFile("hold-mkdir");
  ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("commands")));
  const QString mkdir = QStandardPaths::findExecutable(QStringLiteral("mkdir"));
  ASSERT_FALSE(mkdir.isEmpty());
  // mkdir waits while the hold file exists.
  writeProgram(QStringLiteral("mkdir"),
               QStringLiteral("echo $$ >>'%1'\nwhile [ -e '%2' ]; do sleep 0.02; done\nexec '%3' \"$@\"\n")
                   .arg(path("mkdir.pids"), path("hold-mkdir"), mkdir),
               "commands");
  QProcess& demo = startDemo(path("commands"));
  QString said;
  ASSERT_TRUE(waitUntil([&] { return !living("mkdir.pids").empty(); }, [&] { return ended(demo); }))
      << output(demo, said).toStdString();
  ::kill(static_cast<pid_t>(demo.processId()), SIGINT);
  ASSERT_TRUE(QFile::remove(path("hold-mkdir")));
  ASSERT_TRUE(waitUntil([&] { return ended(demo); }, [&] { return !pids("wd_desktop.pids").empty(); }))
      << "the demo went on and started its program: " << output(demo, said).toStdString();
  EXPECT_EQ(demo.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(demo.exitCode(), 130) << output(demo, said).toStdString();
  EXPECT_TRUE(pids("demo_host.pids").empty());
}

// A SIGHUP that cuts the demo's wait short just as the wait reaps the program (a terminal closed as the
// program ends after a Ctrl+C): the demo ends all the same, with the first signal's code, though bash may
// lose the program's status then. At SIGTERM a stand-in program notes it and waits for the test's word, which
// comes once the demo sleeps in its wait for the program, put under the idle policy on the program's CPU. The
// program then sends the demo SIGHUP and ends at once, so the demo runs again only once that end is over, and
// its wait reaps the program with the SIGHUP pending. Five rounds.
TEST_F(DemoScript, ASignalAsItsWaitReapsTheProgramStillEndsTheDemo) {
  makeFile("ready");
  writeProgram(QStringLiteral("wd_desktop"),
               QStringLiteral("echo $$ >>'%1'\nmkdir -p \"$XDG_DATA_HOME/wd_desktop\"\n"
                              "echo $$ >\"$XDG_DATA_HOME/wd_desktop/wd_desktop.lock\"\n"
                              "end() {\n  : >'%2'\n  until [ -e '%3' ]; do sleep 0.01; done\n"
                              "  kill -s HUP $PPID\n  exit 0\n}\ntrap end TERM\n"
                              "while :; do sleep 1 & wait $!; done\n")
                   .arg(path("wd_desktop.pids"), path("ending"), path("go")));
  cpu_set_t allowed;
  ASSERT_EQ(::sched_getaffinity(0, sizeof allowed, &allowed), 0);
  int cpu = 0;
  while (!CPU_ISSET(cpu, &allowed)) ++cpu;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(cpu, &one);
  if (!children(::getpid())) GTEST_SKIP() << "this kernel does not list a process's children in /proc";
  {
    // A process that sleeps for good: its /proc/<id>/wchan says "0" while it is still on its way there, and
    // for good where the kernel does not tell.
    QProcess sleeper;
    sleeper.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    ASSERT_TRUE(sleeper.waitForStarted(waitMs));
    const bool told = waitUntil(
        [&] {
          const QByteArray where = waitChannel(sleeper.processId());
          return !where.isEmpty() && where != "0";
        },
        [&] { return sleeper.state() == QProcess::NotRunning; });
    sleeper.kill();
    sleeper.waitForFinished(waitMs);
    if (!told) GTEST_SKIP() << "this kernel does not tell where a process sleeps (/proc/<id>/wchan)";
  }
  for (int round = 1; round <= 5; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    QFile::remove(path("ending"));
    QFile::remove(path("go"));
    QProcess& demo = startDemo();
    QString said;
    const qint64 script = demo.processId();
    // The demo sleeps in its wait for the program, the program and the demo host its only children: bash
    // drops a SIGINT sent to it alone while it waits for a command substitution whose command then exits.
    qint64 program = 0;
    ASSERT_TRUE(waitUntil(
        [&] {
          program = lockHolder();
          const auto ids = children(script);
          return inSignalSet(program, "SigCgt:", SIGTERM) && waitChannel(script) == "do_wait" && ids &&
                 ids->size() == 2 && std::find(ids->begin(), ids->end(), program) != ids->end();
        },
        [&] { return ended(demo); }))
        << "the demo ended, or never slept in its wait for its program: " << output(demo, said).toStdString();
    if (::sched_setaffinity(static_cast<pid_t>(script), sizeof one, &one) != 0 ||
        ::sched_setaffinity(static_cast<pid_t>(program), sizeof one, &one) != 0) {
      GTEST_SKIP() << "the demo cannot be held to one CPU here: " << std::strerror(errno);
    }
    ::kill(static_cast<pid_t>(script), SIGINT);
    // The program has its SIGTERM, so the demo's end is past it and next sleeps in its wait for the program.
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(path("ending")) && waitChannel(script) == "do_wait"; },
                          [&] { return ended(demo); }))
        << "the demo ended, or never slept in its wait for the program (/proc/<id>/wchan tells where a "
           "process sleeps): "
        << output(demo, said).toStdString();
    const sched_param none{};
    if (::sched_setscheduler(static_cast<pid_t>(script), SCHED_IDLE, &none) != 0) {
      const int error = errno;
      makeFile("go");
      GTEST_SKIP() << "the demo cannot be put under the idle policy here: " << std::strerror(error);
    }
    makeFile("go");
    // Once the program is reaped, a demo that sleeps in a wait for a child waits for its demo host, which
    // waits for the demo's lock.
    ASSERT_TRUE(waitUntil([&] { return ended(demo); },
                          [&] { return state(program) == 0 && waitChannel(script) == "do_wait"; }))
        << "the demo waits for ever beside its demo host, its program gone: "
        << output(demo, said).toStdString();
    EXPECT_EQ(demo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(demo.exitCode(), 130) << output(demo, said).toStdString();
    ASSERT_TRUE(waitUntil([&] { return living("demo_host.pids").empty(); })) << "the demo host runs on";
  }
}

}  // namespace
