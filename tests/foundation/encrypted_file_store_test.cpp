#include "foundation/encrypted_file_store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <thread>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <nlohmann/json.hpp>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "foundation/errors.h"
#include "foundation/json_text.h"
#include "support/scoped_environment.h"

namespace {

namespace fs = std::filesystem;
using foundation::EncryptedFileStore;
using foundation::Json;
using foundation::StateStoreKey;

constexpr const char* keyText = "TestKey0123456789abcdefghijklmno";
constexpr const char* otherKeyText = "OtherKey0123456789abcdefghijklmn";
constexpr const char* secret = "refresh-7f3a9c-secret-token";

std::string fileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void putBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Counts the warnings of the foundation's logging category while it lives.
class FoundationWarnings {
 public:
  FoundationWarnings() {
    active() = this;
    _previous = qInstallMessageHandler(&FoundationWarnings::handle);
  }
  ~FoundationWarnings() {
    qInstallMessageHandler(_previous);
    active() = nullptr;
  }
  std::vector<std::string> messages;

 private:
  static FoundationWarnings*& active() {
    static FoundationWarnings* current = nullptr;
    return current;
  }
  static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (active() != nullptr && type == QtWarningMsg && context.category == std::string_view("wd.foundation")) {
      active()->messages.push_back(message.toStdString());
    }
  }
  QtMessageHandler _previous = nullptr;
};

class EncryptedFileStoreTest : public ::testing::Test {
 protected:
  EncryptedFileStore open(const char* key = keyText) {
    return EncryptedFileStore(file, StateStoreKey::fromText(key));
  }
  std::unique_ptr<EncryptedFileStore> openDelayed(std::chrono::milliseconds delay,
                                                  foundation::EncryptedFileStoreOptions options = {}) {
    options.writeDelay = delay;
    return std::make_unique<EncryptedFileStore>(file, StateStoreKey::fromText(keyText), std::move(options));
  }

  QTemporaryDir dir;
  fs::path file = fs::path(dir.path().toStdString()) / "support" / "state.store";
};

TEST_F(EncryptedFileStoreTest, RecordsSurviveReopeningAndNothingIsInClear) {
  {
    auto store = open();
    EXPECT_EQ(store.read("LogInBloc"), std::nullopt) << "a missing file is an empty store";
    store.write("LogInBloc", Json{{"user", "ABC"}, {"refreshToken", secret}});
    store.write("VersionCubit", Json{{"value", "2022.36"}});
    store.write("VersionCubit", Json{{"value", "2023.50"}});
  }
  auto store = open();
  EXPECT_EQ(store.read("LogInBloc"), (Json{{"user", "ABC"}, {"refreshToken", secret}}));
  EXPECT_EQ(store.read("VersionCubit"), (Json{{"value", "2023.50"}}));
  EXPECT_EQ(store.read("SettingsBloc"), std::nullopt);

  const std::string bytes = fileBytes(file);
  for (const char* clear : {secret, keyText, "refreshToken", "LogInBloc", "2023.50"}) {
    EXPECT_EQ(bytes.find(clear), std::string::npos) << clear;
  }
  EXPECT_FALSE(fs::exists(store.temporaryFile()));
#ifndef _WIN32
  EXPECT_EQ(fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
#endif
}

TEST_F(EncryptedFileStoreTest, EveryWriteTakesAFreshNonce) {
  auto store = open();
  store.write("A", Json{{"v", 1}});
  const std::string first = fileBytes(file);
  store.write("A", Json{{"v", 1}});
  const std::string second = fileBytes(file);
  ASSERT_EQ(first.size(), second.size());
  EXPECT_NE(first.substr(8, 12), second.substr(8, 12));
  EXPECT_NE(first, second);
}

TEST_F(EncryptedFileStoreTest, AFileThatDoesNotDecryptOpensAndFailsItsReadsUntilRewritten) {
  {
    auto store = open();
    store.write("A", Json{{"user", secret}});
    store.write("B", Json{{"v", 2}});
  }
  const std::string good = fileBytes(file);
  struct Case {
    const char* name;
    std::string bytes;
    const char* key;
  };
  std::string flipped = good;
  flipped[good.size() / 2] ^= 0x01;
  std::string badTag = good;
  badTag.back() ^= 0x01;
  const std::vector<Case> cases = {
      {"wrong key", good, otherKeyText}, {"changed body", flipped, keyText},
      {"changed tag", badTag, keyText},  {"cut short", good.substr(0, good.size() - 20), keyText},
      {"empty file", "", keyText},       {"no store file", "{\"A\": {}}", keyText},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    putBytes(file, c.bytes);
    auto store = open(c.key);
    try {
      store.read("A");
      ADD_FAILURE() << "the read must fail";
    } catch (const foundation::Exception& error) {
      EXPECT_EQ(std::string(error.what()).find(secret), std::string::npos);
    }
    store.write("A", Json{{"v", 3}});
    EXPECT_EQ(store.read("A"), (Json{{"v", 3}}));
    EXPECT_THROW(store.read("B"), foundation::Exception) << "B was not rewritten";
    auto reopened = open(c.key);
    EXPECT_EQ(reopened.read("A"), (Json{{"v", 3}}));
    EXPECT_EQ(reopened.read("B"), std::nullopt) << "the unreadable records are gone";
  }
}

TEST_F(EncryptedFileStoreTest, ARecordNestedTooDeepLeavesTheFileUnreadable) {
  Json deep = Json::array();
  for (int i = 0; i < foundation::kJsonNestingLimit; ++i) deep = Json::array({deep});
  {
    auto store = open();
    store.write("Deep", Json{{"state", deep}});
  }
  auto store = open();
  EXPECT_THROW(store.read("Deep"), foundation::FormatException) << "read as any unreadable record";
  store.write("Deep", Json{{"v", 1}});
  EXPECT_EQ(open().read("Deep"), (Json{{"v", 1}}));
}

TEST_F(EncryptedFileStoreTest, AFailedWriteThrowsAndKeepsTheRecordForThisRun) {
  fs::create_directories(file.parent_path().parent_path());
  putBytes(file.parent_path(), "a file where the folder should be");
  auto store = open();
  EXPECT_THROW(store.write("A", Json{{"v", 1}}), foundation::Exception);
  EXPECT_EQ(store.read("A"), (Json{{"v", 1}}));
}

// Changes within the delay reach the file in one write; flush() and the end of the store write what is
// pending at once.
TEST_F(EncryptedFileStoreTest, ChangesWithinTheDelayAreWrittenOnce) {
  auto store = openDelayed(std::chrono::milliseconds(0));
  store->write("A", Json{{"v", 1}});
  store->write("B", Json{{"v", 2}});
  store->write("A", Json{{"v", 3}});
  EXPECT_EQ(store->fileReplacements(), 0u);
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(store->read("A"), (Json{{"v", 3}})) << "reads see the pending records";
  ASSERT_TRUE(QTest::qWaitFor([&] { return store->fileReplacements() > 0; }, 10000));
  QCoreApplication::processEvents();
  EXPECT_EQ(store->fileReplacements(), 1u);
  EXPECT_EQ(open().read("A"), (Json{{"v", 3}}));
  EXPECT_EQ(open().read("B"), (Json{{"v", 2}}));

  auto slow = openDelayed(std::chrono::hours(1));
  slow->write("C", Json{{"v", 4}});
  slow->write("D", Json{{"v", 5}});
  EXPECT_TRUE(slow->hasPendingChanges());
  slow->flush();
  EXPECT_EQ(slow->fileReplacements(), 1u);
  EXPECT_FALSE(slow->hasPendingChanges());
  slow->flush();
  EXPECT_EQ(slow->fileReplacements(), 1u) << "nothing pending, nothing written";
  EXPECT_EQ(open().read("D"), (Json{{"v", 5}}));
  slow->write("D", Json{{"v", 6}});
  slow.reset();
  EXPECT_EQ(open().read("D"), (Json{{"v", 6}})) << "the end of the store writes what is pending";
}

// Anything that is not a readable regular file is an empty store: the start goes on from the initial
// states, the cause is logged once, and the store never blocks on the file.
TEST_F(EncryptedFileStoreTest, AStoreFileThatCannotBeReadOpensEmpty) {
  struct Case {
    const char* name;
    std::function<void()> make;
    bool replaceable;  // the next write can put a regular file in its place
  };
  std::vector<Case> cases = {
      {"directory", [&] { fs::create_directories(file / "inner"); }, false},
#ifndef _WIN32
      {"FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, true},
      {"no read permission",
       [&] {
         putBytes(file, "WDSTATE1 whatever");
         fs::permissions(file, fs::perms::none);
       },
       true},
      // A regular file whose reading fails, also for root: /proc/self/mem reads nothing at offset 0.
      {"read error", [&] { fs::create_symlink("/proc/self/mem", file); }, true},
#endif
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
#ifndef _WIN32
    if (std::string_view(c.name) == "no read permission" && ::geteuid() == 0) {
      // Root reads files without read permission; the read error case stands in for it.
      continue;
    }
#endif
    fs::remove_all(file.parent_path());
    fs::create_directories(file.parent_path());
    c.make();
    FoundationWarnings warnings;
    auto store = openDelayed(std::chrono::hours(1));
    EXPECT_EQ(warnings.messages.size(), 1u);
    EXPECT_NO_THROW(EXPECT_EQ(store->read("A"), std::nullopt));
    store->write("A", Json{{"v", 1}});
    store->write("B", Json{{"v", 2}});
    if (c.replaceable) {
      store->flush();
      EXPECT_TRUE(fs::is_regular_file(file));
      EXPECT_EQ(open().read("B"), (Json{{"v", 2}}));
    } else {
      EXPECT_THROW(store->flush(), foundation::Exception);
      EXPECT_TRUE(fs::is_directory(file));
      EXPECT_FALSE(fs::exists(store->temporaryFile()));
      EXPECT_EQ(store->read("B"), (Json{{"v", 2}})) << "the records stay in memory";
      EXPECT_TRUE(store->hasPendingChanges());
    }
  }
}

// A write delay logs a failed write once, keeps the records and tries again with the next change.
TEST_F(EncryptedFileStoreTest, ADelayedWriteThatFailsIsLoggedOnce) {
  fs::create_directories(file);
  FoundationWarnings warnings;
  auto store = openDelayed(std::chrono::milliseconds(0));
  const std::size_t atOpen = warnings.messages.size();
  for (int round = 0; round < 3; ++round) {
    store->write("A", Json{{"v", round}});
    QTest::qWait(20);
  }
  EXPECT_EQ(warnings.messages.size(), atOpen + 1);
  EXPECT_EQ(store->read("A"), (Json{{"v", 2}}));
  fs::remove_all(file);
  store->write("A", Json{{"v", 3}});
  ASSERT_TRUE(QTest::qWaitFor([&] { return store->fileReplacements() == 1; }, 10000));
  EXPECT_EQ(open().read("A"), (Json{{"v", 3}}));
}

// A store still under the former key is read with it and rewritten under the new key; nothing is lost.
TEST_F(EncryptedFileStoreTest, AStoreUnderTheFormerKeyMovesToTheNewKey) {
  {
    auto old = open(otherKeyText);
    old.write("LogInBloc", Json{{"user", "MEIER"}, {"refreshToken", secret}});
    old.write("VersionCubit", Json{{"value", "2023.10"}});
  }
  {
    auto store = openDelayed(std::chrono::hours(1), {.formerKey = StateStoreKey::fromText(otherKeyText)});
    EXPECT_EQ(store->read("LogInBloc"), (Json{{"user", "MEIER"}, {"refreshToken", secret}}));
    EXPECT_TRUE(store->hasPendingChanges()) << "the move is a pending write";
  }
  auto moved = open();
  EXPECT_EQ(moved.read("LogInBloc"), (Json{{"user", "MEIER"}, {"refreshToken", secret}}));
  EXPECT_EQ(moved.read("VersionCubit"), (Json{{"value", "2023.10"}}));
  EXPECT_THROW(open(otherKeyText).read("LogInBloc"), foundation::Exception) << "the former key opens nothing";

  // A store under the new key opens with it; the former key is not needed.
  auto again = openDelayed(std::chrono::hours(1), {.formerKey = StateStoreKey::fromText(otherKeyText)});
  EXPECT_FALSE(again->hasPendingChanges());
  EXPECT_EQ(again->read("VersionCubit"), (Json{{"value", "2023.10"}}));
}

TEST_F(EncryptedFileStoreTest, AnUndecryptableFileCanBeKeptWhileTheStateStaysInMemory) {
  open(otherKeyText).write("A", Json{{"v", 1}});
  const std::string before = fileBytes(file);
  {
    auto store = openDelayed(std::chrono::hours(1), {.keepUndecryptableFile = true});
    EXPECT_THROW(store->read("A"), foundation::Exception);
    store->write("A", Json{{"v", 2}});
    store->flush();
    EXPECT_EQ(store->read("A"), (Json{{"v", 2}}));
    EXPECT_EQ(store->fileReplacements(), 0u);
  }
  EXPECT_EQ(fileBytes(file), before);
  EXPECT_EQ(open(otherKeyText).read("A"), (Json{{"v", 1}}));
}

TEST(StateStoreKey, ARandomKeyIsThirtyTwoLettersOrDigitsAndNewEachTime) {
  std::set<std::string> seen;
  for (int i = 0; i < 20; ++i) {
    std::string text;
    StateStoreKey::random(text);
    EXPECT_NO_THROW(StateStoreKey::fromText(text));
    seen.insert(text);
  }
  EXPECT_EQ(seen.size(), 20u);
}

TEST(StateStoreKey, IsThirtyTwoLettersOrDigitsAndNeverShown) {
  EXPECT_NO_THROW(StateStoreKey::fromText(keyText));
  for (const char* bad : {"TestKey0123456789abcdefghijklmn", "TestKey0123456789abcdefghijklmnop",
                          "TestKey0123456789abcdefghijklm-o", "TestKey0123456789abcdefghijklm\xc3\xa4"}) {
    try {
      StateStoreKey::fromText(bad);
      ADD_FAILURE() << "accepted a bad key";
    } catch (const foundation::ArgumentError& error) {
      EXPECT_EQ(std::string(error.what()).find("TestKey"), std::string::npos);
    }
  }
}

TEST(StateStoreKey, TheEnvironmentOverridesTheBuildSetting) {
  QTemporaryDir dir;
  const fs::path file = fs::path(dir.path().toStdString()) / "state.store";
  {
    test_support::ScopedEnvironmentVariable key(std::string(StateStoreKey::environmentVariable),
                                                otherKeyText);
    EncryptedFileStore(file, StateStoreKey::fromBuildSettings()).write("A", Json{{"v", 1}});
  }
  EXPECT_EQ(EncryptedFileStore(file, StateStoreKey::fromText(otherKeyText)).read("A"), (Json{{"v", 1}}));

  test_support::ScopedEnvironmentVariable bad(std::string(StateStoreKey::environmentVariable), "short");
  EXPECT_THROW(StateStoreKey::fromBuildSettings(), foundation::ArgumentError);
}

// A child process writes the store in a loop and is killed at a random moment, again and again. Each
// time the store must open with a consistent set of records: never unreadable, never a mix of two writes.
TEST(EncryptedFileStoreCrash, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewRecords) {
  QTemporaryDir dir;
  const fs::path file = fs::path(dir.path().toStdString()) / "state.store";
  const fs::path temporary = fs::path(file) += ".tmp";
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromUtf8(StateStoreKey::environmentVariable), keyText);

  std::mt19937 random(30);
  std::uniform_int_distribution<int> pause(0, 15000);  // microseconds: a few writes at most
  int64_t last = 0;
  int killedMidWrite = 0;
  constexpr int rounds = 200;
  for (int round = 0; round < rounds; ++round) {
    fs::remove(temporary);
    QProcess writer;
    writer.setProcessEnvironment(environment);
    writer.start(QStringLiteral(WD_STATE_STORE_WRITER_PATH), {QString::fromStdString(file.string())});
    ASSERT_TRUE(writer.waitForStarted(10000));
    ASSERT_TRUE(writer.waitForReadyRead(10000)) << writer.readAllStandardError().toStdString();
    // Odd rounds let the writer finish a round first, so the records must move on.
    const bool mustAdvance = round % 2 == 1;
    while (mustAdvance && !writer.readAllStandardOutput().contains("wrote")) {
      ASSERT_TRUE(writer.waitForReadyRead(10000)) << "round " << round;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
    writer.kill();
    writer.waitForFinished(10000);
    if (fs::exists(temporary)) ++killedMidWrite;

    EncryptedFileStore store(file, StateStoreKey::fromText(keyText));
    std::optional<Json> counter;
    std::optional<Json> other;
    ASSERT_NO_THROW(counter = store.read("Counter")) << "round " << round;
    ASSERT_NO_THROW(other = store.read("Other")) << "round " << round;
    if (!counter) {
      ASSERT_EQ(last, 0) << "round " << round << ": records lost";
      continue;  // no write has finished yet
    }
    const int64_t n = (*counter)["n"].get<int64_t>();
    const int64_t otherN = other ? (*other)["n"].get<int64_t>() : 0;
    ASSERT_GE(n, last) << "round " << round << ": an older state came back";
    if (mustAdvance) {
      ASSERT_GT(n, last) << "round " << round << ": a finished write is missing";
    }
    ASSERT_TRUE(otherN == n || otherN == n - 1) << "round " << round << ": records of two different writes";
    ASSERT_EQ((*counter)["pad"].get_ref<const std::string&>().size(), 64u * 1024u);
    last = n;
  }
  RecordProperty("killedMidWrite", killedMidWrite);
  EXPECT_GT(killedMidWrite, 0) << "no kill landed inside a write";
}

}  // namespace
