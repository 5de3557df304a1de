// The guard of one running program per data folder, in this process: locks left behind (by crashes, other
// machines, restored home folders), locks kept whatever their text says, starts held up between two steps,
// and the running program's local server with its bounds.

#include "wd_desktop/application/single_instance.h"

#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <thread>

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "support/captured_warnings.h"
#include "support/read_only_folder.h"
#include "support/scoped_environment.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using wd_desktop::LockFile;
using wd_desktop::SingleInstance;
using Options = wd_desktop::SingleInstanceOptions;
using Claim = SingleInstance::Claim;

constexpr int kWaitMs = 20'000;

std::string textOf(const fs::path& file) {
  return std::string(std::istreambuf_iterator<char>(std::ifstream(file, std::ios::binary).rdbuf()), {});
}

// The file the path names: its number, 0 for none.
ino_t fileAt(const fs::path& path) {
  struct stat named {};
  return ::lstat(path.c_str(), &named) == 0 ? named.st_ino : 0;
}

class SingleInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    fs::create_directories(folder);
  }
  void TearDown() override { std::ranges::for_each(kept, ::close); }

  void writeLock(const std::string& text) const { std::ofstream(lockFile, std::ios::binary) << text; }
  // Keeps the lock of the file at the path (made where missing) as a program does; -1 when it is kept.
  int keep(const fs::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    EXPECT_GE(descriptor, 0);
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
      ::close(descriptor);
      return -1;
    }
    kept.push_back(descriptor);
    return descriptor;
  }
  // Whether there is a lock file and someone keeps its lock.
  bool isKept() const {
    const int descriptor = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    const bool kept = descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) != 0;
    if (descriptor >= 0) ::close(descriptor);
    return kept;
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
  std::vector<int> kept;
};

// A lock file that nobody keeps, whatever it holds and whoever may write it, is locked again as it is, at
// once and without a word, and the program's end removes it where the folder lets it; one with a second name
// is not written. Where no lock file can be opened, the run goes on without the guard, with one line in the
// log that says why, and leaves what stands there as it is.
TEST_F(SingleInstanceTest, ALeftoverLockIsLockedAgainAsItIsOrTheRunGoesUnguarded) {
  const fs::path elsewhere = folder.parent_path() / "elsewhere";
  const fs::path secondName = folder.parent_path() / "a file of the user";
  constexpr fs::perms readWrite = fs::perms::owner_read | fs::perms::owner_write;
  struct Case {
    const char* name;
    std::function<void()> leave;
    fs::perms mode = readWrite;
    bool readOnlyFolder = false;
    Claim claim = Claim::ours;
    std::string why;  // in the log line of an unguarded run
  };
  static constexpr char bytes[] = "\x07\xff\0 not a lock\n\n";
  const auto left = [&](std::string text) { return [&, text] { writeLock(text); }; };
  const std::string other = "4242\nwd_desktop\nelsewhere.example\n";
  const std::vector<Case> cases{
      {"empty", left("")},
      {"garbage", left(std::string(bytes, sizeof(bytes) - 1))},
      {"another program's lock", left(other)},
      {"mode 0444", left(other), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read},
      {"in a read-only folder", left(other), fs::perms::owner_read | fs::perms::owner_write, true},
      {"a file this user may not read", left(other), fs::perms::none, false, Claim::unguarded},
      {"a read-only folder without one", [] {}, {}, true, Claim::unguarded},
      {"a folder in its place", [&] { fs::create_directory(lockFile); }, {}, false, Claim::unguarded},
      {"a named pipe", [&] { ASSERT_EQ(::mkfifo(lockFile.c_str(), 0600), 0); }, {}, false, Claim::unguarded},
      {"a link to a file elsewhere",
       [&] {
         std::ofstream(elsewhere) << "elsewhere";
         fs::create_symlink(elsewhere, lockFile);
       },
       readWrite, false, Claim::unguarded, std::strerror(ELOOP)},
      {"a second name of a file elsewhere",
       [&] {
         std::ofstream(secondName) << "kept";
         fs::create_hard_link(secondName, lockFile);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    c.leave();
    if (fs::is_regular_file(lockFile)) fs::permissions(lockFile, c.mode);
    const std::string text = fs::is_regular_file(lockFile) ? textOf(lockFile) : "";
    const ino_t leftover = fileAt(lockFile);
    const fs::file_type type = fs::symlink_status(lockFile).type();
    // Where the test runs as root, permissions apply to it.
    test_support::PermissionsApply permissions;
    const int probe = ::open(lockFile.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    const bool writable = probe >= 0 && ::close(probe) == 0;
    const bool writableMode = (c.mode & fs::perms::owner_write) != fs::perms::none;
    EXPECT_TRUE(type != fs::file_type::regular || writable == writableMode);
    std::optional<test_support::ReadOnlyFolder> readOnly;
    if (c.readOnlyFolder) readOnly.emplace(folder);
    test_support::CapturedWarnings warnings("wd.desktop");
    {
      SingleInstance instance(folder);
      // A start that waited for a lock nobody keeps would not end within the test's time.
      EXPECT_EQ(instance.claim(std::chrono::hours(1)), c.claim);
      if (c.claim == Claim::ours) {
        EXPECT_TRUE(warnings.messages.empty()) << warnings.messages.front();
        EXPECT_EQ(fileAt(lockFile), leftover) << "the leftover itself is locked";
        EXPECT_TRUE(isKept());
        if (writable && fs::hard_link_count(lockFile) == 1) {
          EXPECT_EQ(std::stoll(textOf(lockFile)), QCoreApplication::applicationPid());
        } else {
          EXPECT_EQ(textOf(lockFile), text);
        }
      }
    }
    if (c.claim == Claim::ours) {
      EXPECT_EQ(fs::exists(lockFile), c.readOnlyFolder);
    } else {
      ASSERT_EQ(warnings.messages.size(), 1u);
      EXPECT_EQ(warnings.containing(lockFile.string()), 1u) << warnings.messages.front();
      EXPECT_EQ(warnings.containing(c.why), 1u) << warnings.messages.front();
      EXPECT_EQ(fs::symlink_status(lockFile).type(), type);
    }
  }
  EXPECT_EQ(textOf(elsewhere), "elsewhere");
  EXPECT_EQ(textOf(secondName), "kept");
}

// A lock that another process keeps, exclusively or shared, whatever the file says: the start asks for the
// window and ends without an answer once its wait is over, or runs as soon as the lock is let go meanwhile.
TEST_F(SingleInstanceTest, ALockKeptByAnotherProcessKeepsTheStartOutUntilItIsLetGo) {
  struct Case { const char* name; int operation; std::string text; bool letGo; };
  const Case cases[]{{"exclusive", LOCK_EX, "4242\nwd_desktop\n", false},
                     {"shared", LOCK_SH, "\x07 garbage", false},
                     {"let go while the start waits", LOCK_EX, "4242\nwd_desktop\n", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeLock(c.text);
    // The child keeps the lock of the open file it shares with this process, which lets go of its own.
    const int descriptor = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    const pid_t child = ::fork();
    if (child == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      ::flock(descriptor, c.operation);
      ::pause();
      ::_exit(0);
    }
    ::close(descriptor);
    ASSERT_TRUE(QTest::qWaitFor([&] { return isKept(); }, kWaitMs));
    std::thread letGo([&] {
      if (!c.letGo) return;
      std::this_thread::sleep_for(300ms);
      ::kill(child, SIGKILL);
    });
    test_support::CapturedWarnings warnings("wd.desktop");
    SingleInstance instance(folder);
    EXPECT_EQ(instance.claim(c.letGo ? std::chrono::milliseconds(kWaitMs) : 300ms),
              c.letGo ? Claim::ours : Claim::notAnswering);
    EXPECT_TRUE(warnings.messages.empty()) << warnings.messages.front();
    EXPECT_TRUE(c.letGo || textOf(lockFile) == c.text);
    letGo.join();
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
  }
}

// A program that ends while a later start comes, held up between removing its lock file and letting its lock
// go: the later start runs beside none, and the start after it finds it.
TEST_F(SingleInstanceTest, AStartWhileTheProgramEndsNeverRunsBesideAnother) {
  SingleInstance later(folder);
  std::optional<Claim> laterClaim;
  const auto laterStart = [&](LockFile::Step step) {
    if (step == LockFile::Step::ending) laterClaim = later.claim(300ms);
  };
  auto ending = std::make_unique<SingleInstance>(folder, Options{.between = laterStart});
  ASSERT_EQ(ending->claim(0ms), Claim::ours);
  ending.reset();
  ASSERT_TRUE(laterClaim);
  EXPECT_EQ(*laterClaim, Claim::ours);
  EXPECT_TRUE(isKept());
  SingleInstance next(folder);
  EXPECT_EQ(next.claim(300ms), Claim::notAnswering);
}

// A start held up between opening the lock file and locking it: it asks a start that took the lock meanwhile
// for its window, and runs where the program that held the folder has ended meanwhile.
TEST_F(SingleInstanceTest, AStartHeldUpBetweenOpeningAndLockingFindsWhoHoldsTheFolderThen) {
  for (const bool ending : {false, true}) {
    SCOPED_TRACE(ending ? "the program ends meanwhile" : "another start takes the lock meanwhile");
    std::optional<SingleInstance> other;
    EXPECT_TRUE(!ending || other.emplace(folder).claim(0ms) == Claim::ours);
    std::promise<void> opened;
    std::atomic<bool> goOn = false;
    std::optional<Claim> held;
    bool keptThen = false;
    std::unique_ptr<QThread> start(QThread::create([&] {
      bool first = true;
      const auto holdUp = [&](LockFile::Step step) {
        if (step != LockFile::Step::opened || !std::exchange(first, false)) return;
        opened.set_value();
        while (!goOn) std::this_thread::sleep_for(1ms);
      };
      SingleInstance instance(folder, {.between = holdUp});
      held = instance.claim(std::chrono::milliseconds(kWaitMs));
      keptThen = isKept();
    }));
    start->start();
    opened.get_future().wait();
    if (ending) {
      other.reset();
    } else {
      EXPECT_EQ(other.emplace(folder).claim(0ms), Claim::ours);
      other->onShowRequested([] { return true; });
    }
    goOn = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return start->isFinished(); }, kWaitMs));
    EXPECT_EQ(held, ending ? Claim::ours : Claim::shown);
    EXPECT_TRUE(keptThen) << "the path names the file that one of them locked";
  }
}

// One wait in all: a program that takes the lock over while the later start waits for a silent one is not
// asked once that wait is over.
TEST_F(SingleInstanceTest, AProgramThatTookTheLockMeanwhileGetsNoWaitOfItsOwn) {
  ASSERT_GE(keep(lockFile), 0);
  const fs::path next = lockFile.string() + ".next";
  std::promise<void> listening;
  std::atomic<bool> over = false;
  std::unique_ptr<QThread> holders(QThread::create([&] {
    QLocalServer server;
    if (!server.listen(SingleInstance::serverName(folder))) return listening.set_value();
    listening.set_value();
    // The first program does not answer; meanwhile another one takes its place.
    if (!server.waitForNewConnection(kWaitMs)) return;
    std::unique_ptr<QLocalSocket> silent(server.nextPendingConnection());
    if (keep(next) < 0) return;
    fs::rename(next, lockFile);
    // The other one would answer.
    while (!over) {
      if (!server.waitForNewConnection(10)) continue;
      std::unique_ptr<QLocalSocket> asked(server.nextPendingConnection());
      asked->write("shown\n");
      asked->waitForBytesWritten(kWaitMs);
    }
  }));
  holders->start();
  listening.get_future().wait();
  SingleInstance later(folder);
  EXPECT_EQ(later.claim(1s), Claim::notAnswering);
  over = true;
  holders->wait();
}

// A path that never names the file just locked (replaced each time, or a file system whose file numbers
// differ from one look to the next): the start gives up after a few tries and runs without the guard.
TEST_F(SingleInstanceTest, APathThatNeverNamesTheLockedFileLeavesTheRunUnguarded) {
  const fs::path fresh = lockFile.string() + ".fresh";
  int opened = 0;
  const auto replace = [&](LockFile::Step step) {
    // Past these replacements a start that never gives up would lock the file.
    if (step != LockFile::Step::opened || ++opened > 100) return;
    std::ofstream(fresh) << opened;
    fs::rename(fresh, lockFile);
  };
  SingleInstance instance(folder, {.between = replace});
  test_support::CapturedWarnings warnings("wd.desktop");
  EXPECT_EQ(instance.claim(std::chrono::hours(1)), Claim::unguarded);
  EXPECT_EQ(warnings.containing(lockFile.string()), 1u);
  EXPECT_FALSE(isKept());
}

// A program started while the guard runs holds nothing of its lock: before its exec, while it still shares
// the guard's open file, the next start locks the file that the guard left in a read-only folder, and after
// its exec it keeps no descriptor of that file.
TEST_F(SingleInstanceTest, AProgramStartedMeanwhileHoldsNoPartOfTheLock) {
  writeLock("");
  // The child execs once `go` is closed; `execed` reaches its end of file at the child's exec.
  int go[2], execed[2];
  ASSERT_EQ(::pipe2(go, O_CLOEXEC), 0);
  ASSERT_EQ(::pipe2(execed, O_CLOEXEC), 0);
  pid_t child = -1;
  struct stat lock {};
  {
    test_support::ReadOnlyFolder readOnly(folder);
    SingleInstance instance(folder);
    ASSERT_EQ(instance.claim(0ms), Claim::ours);
    ASSERT_EQ(::stat(lockFile.c_str(), &lock), 0);
    child = ::fork();
    if (child == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      ::close(go[1]);
      char byte;
      (void)!::read(go[0], &byte, 1);
      char* const arguments[] = {const_cast<char*>("sleep"), const_cast<char*>("600"), nullptr};
      ::execv("/bin/sleep", arguments);
      ::_exit(127);
    }
  }
  ASSERT_GT(child, 0) << "fork failed";
  ::close(go[0]);
  ::close(execed[1]);
  EXPECT_TRUE(fs::exists(lockFile));
  EXPECT_EQ(SingleInstance(folder).claim(0ms), Claim::ours) << "the child before its exec keeps the lock";

  ::close(go[1]);
  char byte;
  EXPECT_EQ(::read(execed[0], &byte, 1), 0);
  ::close(execed[0]);
  EXPECT_EQ(::waitpid(child, nullptr, WNOHANG), 0) << "the program runs";
  const fs::path descriptors = fs::path("/proc") / std::to_string(child) / "fd";
  for (const auto& entry : fs::directory_iterator(descriptors)) {
    struct stat opened {};
    EXPECT_FALSE(::stat(entry.path().c_str(), &opened) == 0 && opened.st_dev == lock.st_dev &&
                 opened.st_ino == lock.st_ino)
        << "the program keeps the lock file open as descriptor " << entry.path().filename();
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
}

class RunningProgramTest : public SingleInstanceTest {
 protected:
  void SetUp() override {
    SingleInstanceTest::SetUp();
    ASSERT_EQ(running.claim(0ms), Claim::ours);
  }
  SingleInstance running{folder, {.connectionLimit = 60s}};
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

// A connection that sends nothing (or only part of the request) is dropped after the limit. One that left
// before its limit is forgotten: a request after that limit is answered.
TEST_F(SingleInstanceTest, ASilentConnectionIsDroppedAfterTheLimit) {
  SingleInstance running(folder, {.connectionLimit = 1s});
  ASSERT_EQ(running.claim(0ms), Claim::ours);
  running.onShowRequested([] { return true; });
  auto left = connectClient();
  auto silent = connectClient();
  auto partial = connectClient();
  partial->write("sho");
  left.reset();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return silent->state() == QLocalSocket::UnconnectedState &&
               partial->state() == QLocalSocket::UnconnectedState;
      },
      kWaitMs));
  auto later = connectClient();
  later->write("show\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return later->bytesAvailable() >= 6; }, kWaitMs));
  EXPECT_EQ(later->readAll(), QByteArray("shown\n"));
}

}  // namespace
