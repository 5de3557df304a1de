// The guard of one running program per data folder, in this process: locks left behind (by crashes, other
// machines, restored home folders), locks kept whatever their text says, and the running program's local
// server with its bounds.

#include "wd_desktop/application/single_instance.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <thread>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "support/captured_warnings.h"
#include "support/read_only_folder.h"
#include "support/scoped_environment.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using wd_desktop::SingleInstance;
using Claim = SingleInstance::Claim;

constexpr int kWaitMs = 20'000;

std::string thisMachine() { return QSysInfo::machineUniqueId().toStdString(); }
std::string thisBoot() { return QSysInfo::bootUniqueId().toStdString(); }
std::string thisHost() { return QSysInfo::machineHostName().toStdString(); }
std::string thisProgram() {
  return QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
}

// A lock file's lines as the lock file writes them.
std::string lockText(qint64 pid, const std::string& program, const std::string& host = thisHost(),
                     const std::string& machine = thisMachine(), const std::string& boot = thisBoot()) {
  return std::to_string(pid) + "\n" + program + "\n" + host + "\n" + machine + "\n" + boot + "\n";
}

class SingleInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    fs::create_directories(folder);
  }
  void TearDown() override {
    if (sleeper.state() != QProcess::NotRunning) {
      sleeper.kill();
      sleeper.waitForFinished(kWaitMs);
    }
  }

  // A live process of another program ("sleep").
  qint64 sleeping() {
    if (sleeper.state() == QProcess::NotRunning) {
      sleeper.start(QStringLiteral("sleep"), {QStringLiteral("600")});
      EXPECT_TRUE(sleeper.waitForStarted(kWaitMs));
    }
    return sleeper.processId();
  }
  // The id of a process that has ended.
  static qint64 ended() {
    QProcess process;
    process.start(QStringLiteral("sleep"), {QStringLiteral("0")});
    EXPECT_TRUE(process.waitForStarted(kWaitMs));
    const qint64 pid = process.processId();
    EXPECT_TRUE(process.waitForFinished(kWaitMs));
    return pid;
  }

  // Writes the lock file's text, in place where it exists.
  void writeLock(const std::string& text) const { std::ofstream(lockFile, std::ios::binary) << text; }
  // Keeps the lock file's lock as a running program does (its own open file).
  void keep() {
    kept.emplace(QString::fromStdString(lockFile.string()));
    ASSERT_TRUE(kept->tryLock(0ms));
  }

  // Connects a client to the running program's server.
  std::unique_ptr<QLocalSocket> connectClient() const {
    auto client = std::make_unique<QLocalSocket>();
    client->connectToServer(SingleInstance::serverName(folder));
    EXPECT_TRUE(QTest::qWaitFor([&] { return client->state() == QLocalSocket::ConnectedState; }, kWaitMs));
    return client;
  }

  QTemporaryDir home;
  fs::path runtime = fs::path(home.path().toStdString()) / "runtime";
  fs::path folder = fs::path(home.path().toStdString()) / "data";
  fs::path lockFile = folder / SingleInstance::lockFileName;
  test_support::ScopedEnvironmentVariable runtimeFolder{"XDG_RUNTIME_DIR", runtime.string()};
  QProcess sleeper;
  std::optional<QLockFile> kept;
};

// Every lock that nobody keeps is taken over without the wait (or, where it cannot be removed, the run goes on
// without one), with one line in the log naming what its text tells; a lock somebody keeps (here a lock file
// of this process, whose text is then changed) keeps the start out, whatever its text says.
TEST_F(SingleInstanceTest, ALeftoverLockIsTakenOverOrTheRunGoesOnWithoutIt) {
  struct Case {
    const char* name;
    std::function<void()> leave;
    Claim claim;
    const char* logged;  // nullptr: nothing
    bool readOnly = false;
    bool readOnlyFile = false;  // the lock file may be read, not written
  };
  static constexpr char bytes[] = "\x07\xff\0 not a lock\n\n";
  const std::string garbage(bytes, sizeof(bytes) - 1);
  const std::vector<Case> cases{
      {"empty file", [&] { writeLock(""); }, Claim::ours, "cannot be read"},
      {"garbage", [&] { writeLock(garbage); }, Claim::ours, "cannot be read"},
      {"a directory", [&] { fs::create_directory(lockFile); }, Claim::unguarded, "is no lock file"},
      {"another machine's host name, without a machine id",
       [&] { writeLock(lockText(sleeping(), "sleep", "elsewhere.example", "", "")); }, Claim::ours,
       "was written on another machine"},
      {"another host name with this machine's id",
       [&] { writeLock(lockText(sleeping(), "sleep", "elsewhere.example")); }, Claim::ours,
       "is kept by no program; it is taken over"},
      {"another machine's id",
       [&] { writeLock(lockText(sleeping(), "sleep", thisHost(), "0123456789abcdef0123456789abcdef")); },
       Claim::ours, "was written on another machine"},
      {"an earlier boot",
       [&] { writeLock(lockText(sleeping(), "sleep", thisHost(), thisMachine(), "earlier-boot")); },
       Claim::ours, "before this machine started"},
      {"a process that has ended", [&] { writeLock(lockText(ended(), thisProgram())); }, Claim::ours,
       "names a process that has ended"},
      {"a process id now used by another program", [&] { writeLock(lockText(sleeping(), "wd_desktop")); },
       Claim::ours, "runs another program"},
      {"this start's own process id",
       [&] { writeLock(lockText(QCoreApplication::applicationPid(), thisProgram())); }, Claim::ours,
       "names this start's own process"},
      {"a read-only folder with a lock of a process that has ended",
       [&] { writeLock(lockText(ended(), thisProgram())); }, Claim::unguarded, "cannot be removed", true},
      {"a lock of a process that has ended that may not be written",
       [&] { writeLock(lockText(ended(), thisProgram())); }, Claim::ours, "names a process that has ended", false,
       true},
      {"a live process of the named program", [&] { writeLock(lockText(sleeping(), "sleep")); }, Claim::ours,
       "is kept by no program; it is taken over"},
      {"kept, as written", [&] { keep(); }, Claim::notAnswering, nullptr},
      {"kept, with another machine's host name",
       [&] {
         keep();
         writeLock(lockText(sleeping(), "sleep", "elsewhere.example"));
       },
       Claim::notAnswering, nullptr},
      {"kept, with garbage",
       [&] {
         keep();
         writeLock(garbage);
       },
       Claim::notAnswering, nullptr},
      {"kept, naming a process that has ended",
       [&] {
         keep();
         writeLock(lockText(ended(), thisProgram()));
       },
       Claim::notAnswering, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kept.reset();
    fs::remove_all(folder);
    fs::create_directories(folder);
    c.leave();
    const std::string left =
        fs::is_regular_file(lockFile)
            ? std::string(std::istreambuf_iterator<char>(std::ifstream(lockFile).rdbuf()), {})
            : std::string();
    std::optional<test_support::ReadOnlyFolder> readOnly;
    if (c.readOnly) readOnly.emplace(folder);
    std::optional<test_support::PermissionsApply> permissions;
    if (c.readOnlyFile) {
      fs::permissions(lockFile, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
      permissions.emplace();
      ASSERT_LT(::open(lockFile.c_str(), O_WRONLY | O_CLOEXEC), 0) << "the lock file can be written";
    }
    test_support::CapturedWarnings warnings("wd.desktop");
    {
      SingleInstance instance(folder);
      // A start that waited for a lock nobody keeps would not end within the test's time.
      EXPECT_EQ(instance.claim(c.claim == Claim::notAnswering ? 300ms : std::chrono::hours(1)), c.claim);
      if (c.logged == nullptr) {
        EXPECT_TRUE(warnings.messages.empty()) << warnings.messages.front();
      } else {
        ASSERT_EQ(warnings.messages.size(), 1u);
        EXPECT_NE(warnings.messages.front().find(c.logged), std::string::npos) << warnings.messages.front();
        EXPECT_NE(warnings.messages.front().find(lockFile.string()), std::string::npos)
            << warnings.messages.front();
      }
      if (c.claim == Claim::ours) {
        std::ifstream lock(lockFile);
        qint64 holder = 0;
        lock >> holder;
        EXPECT_EQ(holder, QCoreApplication::applicationPid()) << "this start holds the lock now";
        EXPECT_FALSE(fs::exists(lockFile.string() + ".takeover"));
      }
    }
    if (c.claim != Claim::ours && fs::is_regular_file(lockFile)) {
      const std::string now(std::istreambuf_iterator<char>(std::ifstream(lockFile).rdbuf()), {});
      EXPECT_EQ(now, left) << "a lock that is not taken over stays as it was";
    }
  }
}

// A leftover lock that someone holds for a moment as the start looks at it (a shared lock of 300 ms, as another
// start's look takes one for an instant): the start looks again and takes it over, guarded.
TEST_F(SingleInstanceTest, ALeftoverLockHeldForAMomentIsTakenOverOnceFree) {
  writeLock("garbage");
  const int held = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_SH), 0);
  std::thread release([held] {
    std::this_thread::sleep_for(300ms);
    ::close(held);
  });
  test_support::CapturedWarnings warnings("wd.desktop");
  SingleInstance instance(folder);
  EXPECT_EQ(instance.claim(std::chrono::hours(1)), Claim::ours);
  release.join();
  ASSERT_EQ(warnings.messages.size(), 1u);
  EXPECT_NE(warnings.messages.front().find("is taken over"), std::string::npos) << warnings.messages.front();
}

// A later start that gets no answer tries the lock again and runs as soon as it is free.
TEST_F(SingleInstanceTest, ALaterStartRunsOnceTheLockIsFree) {
  QLockFile holder(QString::fromStdString(lockFile.string()));
  ASSERT_TRUE(holder.tryLock(0ms));
  std::thread release([&] {
    std::this_thread::sleep_for(300ms);
    holder.unlock();
  });
  SingleInstance instance(folder);
  EXPECT_EQ(instance.claim(std::chrono::milliseconds(kWaitMs)), Claim::ours);
  release.join();
}

// A program that takes the lock over while the later start waits for a silent one gets a whole wait of its own.
TEST_F(SingleInstanceTest, AProgramThatTookTheLockMeanwhileIsAskedForAWholeWait) {
  keep();
  QLockFile next(QString::fromStdString(lockFile.string() + ".next"));
  std::promise<void> listening;
  std::unique_ptr<QThread> holders(QThread::create([&] {
    QLocalServer server;
    if (!server.listen(SingleInstance::serverName(folder))) return listening.set_value();
    listening.set_value();
    // The first program does not answer; meanwhile another one takes its place.
    if (!server.waitForNewConnection(kWaitMs)) return;
    std::unique_ptr<QLocalSocket> silent(server.nextPendingConnection());
    if (!next.tryLock(0ms)) return;
    fs::rename(lockFile.string() + ".next", lockFile);
    // The other one answers.
    if (!server.waitForNewConnection(kWaitMs)) return;
    std::unique_ptr<QLocalSocket> asked(server.nextPendingConnection());
    while (asked->bytesAvailable() < 5 && asked->waitForReadyRead(kWaitMs)) {
    }
    if (asked->readAll() != "show\n") return;
    asked->write("shown\n");
    asked->waitForBytesWritten(kWaitMs);
    asked->waitForDisconnected(kWaitMs);
  }));
  holders->start();
  listening.get_future().wait();
  SingleInstance later(folder);
  EXPECT_EQ(later.claim(3s), Claim::shown);
  holders->wait();
}

class RunningProgramTest : public SingleInstanceTest {
 protected:
  void SetUp() override {
    SingleInstanceTest::SetUp();
    ASSERT_EQ(running.claim(0ms), Claim::ours);
  }
  SingleInstance running{folder, nullptr, 60s};
};

// A request that comes while the program starts is answered once its window is shown.
TEST_F(RunningProgramTest, ARequestDuringTheStartIsAnsweredOnceTheWindowIsShown) {
  auto client = connectClient();
  client->write("show\n");
  QTest::qWait(200);
  EXPECT_EQ(client->bytesAvailable(), 0) << "no answer before there is a window";
  int shown = 0;
  running.onShowRequested([&] {
    ++shown;
    return true;
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return client->bytesAvailable() >= 6; }, kWaitMs));
  EXPECT_EQ(client->readAll(), QByteArray("shown\n"));
  EXPECT_EQ(shown, 1);

  // Later requests are answered at once, one window each.
  auto next = connectClient();
  next->write("show\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return next->bytesAvailable() >= 6; }, kWaitMs));
  EXPECT_EQ(next->readAll(), QByteArray("shown\n"));
  EXPECT_EQ(shown, 2);
}

// Without a window to show (the program is ending) and once the exit has begun, a request gets no answer.
TEST_F(RunningProgramTest, AnEndingProgramDoesNotAnswer) {
  running.onShowRequested([] { return false; });
  auto client = connectClient();
  client->write("show\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return client->state() == QLocalSocket::UnconnectedState; }, kWaitMs));
  EXPECT_EQ(client->readAll(), QByteArray());

  running.onShowRequested([] { return true; });
  auto waiting = connectClient();
  running.stopAnswering();
  ASSERT_TRUE(QTest::qWaitFor([&] { return waiting->state() == QLocalSocket::UnconnectedState; }, kWaitMs));
  QLocalSocket refused;
  refused.connectToServer(SingleInstance::serverName(folder));
  EXPECT_FALSE(refused.waitForConnected(kWaitMs));
}

// Bytes that do not begin with the request end the connection at once; the program takes in no more of them.
TEST_F(RunningProgramTest, AClientThatSendsSomethingElseIsDropped) {
  auto client = connectClient();
  const QByteArray block(64 * 1024, 'x');
  qint64 sent = 0;
  // Sends until the program drops the connection, 64 MiB at most.
  while (client->state() == QLocalSocket::ConnectedState && sent < 64 * 1024 * 1024) {
    sent += client->write(block);
    (void)QTest::qWaitFor(
        [&] { return client->bytesToWrite() == 0 || client->state() != QLocalSocket::ConnectedState; },
        kWaitMs);
  }
  EXPECT_EQ(client->state(), QLocalSocket::UnconnectedState);
  EXPECT_LT(sent, 64 * 1024 * 1024);
}

// A connection that sends nothing (or only part of the request) is dropped after the limit.
TEST_F(SingleInstanceTest, ASilentConnectionIsDroppedAfterTheLimit) {
  SingleInstance running(folder, nullptr, 200ms);
  ASSERT_EQ(running.claim(0ms), Claim::ours);
  auto silent = connectClient();
  auto partial = connectClient();
  partial->write("sho");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return silent->state() == QLocalSocket::UnconnectedState &&
               partial->state() == QLocalSocket::UnconnectedState;
      },
      kWaitMs));
}

}  // namespace
