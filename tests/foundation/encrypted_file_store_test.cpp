#include "foundation/encrypted_file_store.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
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
#include "support/captured_warnings.h"
#include "support/scoped_environment.h"
#include "support/state_store_files.h"

namespace {

namespace fs = std::filesystem;
using foundation::EncryptedFileStore;
using foundation::Json;
using foundation::StateStoreKey;

constexpr const char* keyText = "TestKey0123456789abcdefghijklmno";
constexpr const char* otherKeyText = "OtherKey0123456789abcdefghijklmn";
constexpr const char* thirdKeyText = "ThirdKey0123456789abcdefghijklmn";
constexpr const char* secret = "refresh-7f3a9c-secret-token";

std::string fileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void putBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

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
  EXPECT_TRUE(EncryptedFileStore::temporaryFiles(file).empty());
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

// A file that opens with no known key (another key, damage, no store file at all) is never replaced: it
// is set aside byte for byte before anything is written, the log says where it went (never the key), and
// the store starts empty and saves again.
TEST_F(EncryptedFileStoreTest, AFileThatOpensWithNoKnownKeyIsSetAsideAndTheStoreSavesAgain) {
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
    fs::remove_all(file.parent_path());
    fs::create_directories(file.parent_path());
    putBytes(file, c.bytes);
    test_support::CapturedWarnings warnings("wd.foundation");
    auto store = open(c.key);
    ASSERT_TRUE(store.setAsideTo().has_value());
    const fs::path aside = *store.setAsideTo();
    EXPECT_EQ(aside.parent_path(), file.parent_path());
    EXPECT_EQ(aside.filename().string().rfind(file.filename().string() + ".set-aside-", 0), 0u) << aside;
    EXPECT_EQ(EncryptedFileStore::setAsideFiles(file), std::vector<fs::path>{aside});
    EXPECT_EQ(fileBytes(aside), c.bytes) << "kept byte for byte";
    EXPECT_FALSE(fs::exists(file)) << "nothing new is written before it is aside";
    ASSERT_EQ(warnings.messages.size(), 1u);
    EXPECT_NE(warnings.messages[0].find(aside.string()), std::string::npos) << warnings.messages[0];
    EXPECT_EQ(warnings.messages[0].find(c.key), std::string::npos);

    EXPECT_EQ(store.read("A"), std::nullopt) << "the initial states";
    store.write("A", Json{{"v", 3}});
    auto reopened = open(c.key);
    EXPECT_EQ(reopened.read("A"), (Json{{"v", 3}}));
    EXPECT_EQ(reopened.read("B"), std::nullopt);
    EXPECT_FALSE(reopened.setAsideTo().has_value());
    EXPECT_EQ(fileBytes(aside), c.bytes) << "still there after the new store's writes";
    const auto names = [&] {
      std::set<std::string> found;
      for (const auto& entry : fs::directory_iterator(file.parent_path())) found.insert(entry.path().filename().string());
      return found;
    }();
    EXPECT_EQ(names, (std::set<std::string>{file.filename().string(), aside.filename().string()}))
        << "nothing else in the folder";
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
// states, the cause is logged once, the store never blocks on the file and leaves it as it is; the
// records stay in memory.
TEST_F(EncryptedFileStoreTest, AStoreFileThatCannotBeReadOpensEmptyAndIsLeftAlone) {
  struct Case {
    const char* name;
    std::function<void()> make;
  };
  std::vector<Case> cases = {
      {"directory", [&] { fs::create_directories(file / "inner"); }},
#ifndef _WIN32
      {"FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
      {"no read permission",
       [&] {
         putBytes(file, "WDSTATE1 whatever");
         fs::permissions(file, fs::perms::none);
       }},
      // A regular file whose reading fails, also for root: /proc/self/mem reads nothing at offset 0.
      {"read error", [&] { fs::create_symlink("/proc/self/mem", file); }},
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
    const auto type = fs::symlink_status(file).type();
    test_support::CapturedWarnings warnings("wd.foundation");
    auto store = openDelayed(std::chrono::hours(1));
    EXPECT_EQ(warnings.messages.size(), 1u);
    EXPECT_NO_THROW(EXPECT_EQ(store->read("A"), std::nullopt));
    store->write("A", Json{{"v", 1}});
    store->write("B", Json{{"v", 2}});
    EXPECT_NO_THROW(store->flush());
    EXPECT_EQ(fs::symlink_status(file).type(), type) << "left as it is";
    EXPECT_TRUE(EncryptedFileStore::setAsideFiles(file).empty());
    EXPECT_TRUE(EncryptedFileStore::temporaryFiles(file).empty());
    EXPECT_EQ(store->fileReplacements(), 0u);
    EXPECT_EQ(store->read("B"), (Json{{"v", 2}})) << "the records stay in memory";
    EXPECT_EQ(warnings.messages.size(), 1u);
  }
}

// A write delay logs a failed write once, keeps the records and tries again with the next change.
TEST_F(EncryptedFileStoreTest, ADelayedWriteThatFailsIsLoggedOnce) {
  // A file where the store's folder should be: every write fails until it goes.
  fs::create_directories(file.parent_path().parent_path());
  putBytes(file.parent_path(), "a file where the folder should be");
  test_support::CapturedWarnings warnings("wd.foundation");
  auto store = openDelayed(std::chrono::milliseconds(0));
  const std::size_t atOpen = warnings.messages.size();
  for (int round = 0; round < 3; ++round) {
    store->write("A", Json{{"v", round}});
    QTest::qWait(20);
  }
  EXPECT_EQ(warnings.messages.size(), atOpen + 1);
  EXPECT_EQ(store->read("A"), (Json{{"v", 2}}));
  fs::remove(file.parent_path());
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
  EXPECT_FALSE(test_support::storeOpensWith(file, StateStoreKey::fromText(otherKeyText)))
      << "the former key opens nothing";

  // A store under the new key opens with it; the former key is not needed.
  auto again = openDelayed(std::chrono::hours(1), {.formerKey = StateStoreKey::fromText(otherKeyText)});
  EXPECT_FALSE(again->hasPendingChanges());
  EXPECT_EQ(again->read("VersionCubit"), (Json{{"value", "2023.10"}}));
}

// A set-aside file that opens with the store's key (or the former key) is taken back when it was written
// after the store's file, or when the store's file does not open; the file it replaces is set aside in
// turn, and the set-aside copy goes only after the records are written under the store's key.
TEST_F(EncryptedFileStoreTest, ASetAsideFileThatOpensIsTakenBackWhenItIsTheNewer) {
  struct Case {
    const char* name;
    const char* currentKey;  // nullptr: no store file
    const char* asideKey;
    bool asideIsNewer;
    bool takenBack;
  };
  const std::vector<Case> cases = {
      {"newer than the store's file", keyText, keyText, true, true},
      {"older than the store's file", keyText, keyText, false, false},
      {"the store's file is foreign", thirdKeyText, keyText, false, true},
      {"no store file", nullptr, keyText, false, true},
      {"under the former key", keyText, otherKeyText, true, true},
      {"foreign itself", keyText, thirdKeyText, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(file.parent_path());
    fs::create_directories(file.parent_path());
    // The store's file first: a store opened later would take the set-aside file back.
    if (c.currentKey != nullptr) open(c.currentKey).write("User", Json{{"name", "current"}});
    const fs::path aside = fs::path(file) += ".set-aside-20260101T000000000Z";
    EncryptedFileStore(aside, StateStoreKey::fromText(c.asideKey)).write("User", Json{{"name", "aside"}});
    const std::string asideBytes = fileBytes(aside);
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(aside, now - std::chrono::hours(c.asideIsNewer ? 1 : 2));
    if (c.currentKey != nullptr) fs::last_write_time(file, now - std::chrono::hours(c.asideIsNewer ? 2 : 1));

    const std::string currentBytes = c.currentKey != nullptr ? fileBytes(file) : std::string();
    {
      auto store = openDelayed(std::chrono::hours(1), {.formerKey = StateStoreKey::fromText(otherKeyText)});
      const bool currentOpens = c.currentKey != nullptr && std::string_view(c.currentKey) != thirdKeyText;
      const char* expected = c.takenBack ? "aside" : currentOpens ? "current" : nullptr;
      EXPECT_EQ(store->read("User"), expected ? std::optional<Json>(Json{{"name", expected}}) : std::nullopt);
      EXPECT_EQ(store->takenBackFrom(), c.takenBack ? std::optional<fs::path>(aside) : std::nullopt);
      if (c.takenBack) {
        EXPECT_TRUE(fs::exists(aside)) << "removed only after the write";
        EXPECT_TRUE(store->hasPendingChanges());
        if (c.currentKey != nullptr) {
          ASSERT_TRUE(store->setAsideTo().has_value()) << "the replaced file is kept too";
          EXPECT_EQ(fileBytes(*store->setAsideTo()), currentBytes);
        }
      }
    }
    if (c.takenBack) {
      EXPECT_FALSE(fs::exists(aside));
      EXPECT_EQ(open().read("User"), (Json{{"name", "aside"}})) << "under the store's key now";
    } else {
      EXPECT_EQ(fileBytes(aside), asideBytes) << "left where it is";
    }
  }
}

TEST_F(EncryptedFileStoreTest, OnlyTheLastThreeSetAsideFilesAreKept) {
  fs::create_directories(file.parent_path());
  std::vector<fs::path> asides;
  for (int run = 0; run < 5; ++run) {
    // Each run finds a foreign file: a key store that keeps changing its answer.
    putBytes(file, "foreign " + std::to_string(run));
    auto store = open();
    ASSERT_TRUE(store.setAsideTo().has_value());
    asides.push_back(*store.setAsideTo());
  }
  EXPECT_EQ(EncryptedFileStore::setAsideFiles(file), std::vector<fs::path>(asides.end() - 3, asides.end()))
      << "the oldest go first";
  EXPECT_EQ(fileBytes(asides.back()), "foreign 4");
}

// Two writers on one file (the program started twice), interleaved: every state of the file opens, and
// the last complete write wins.
TEST_F(EncryptedFileStoreTest, TwoWritersNeverTearTheFile) {
  fs::create_directories(file.parent_path());
  std::atomic<bool> writing{true};
  std::atomic<int> failedWrites{0};
  const auto writer = [&](const char* name) {
    EncryptedFileStore store(file, StateStoreKey::fromText(keyText));
    const std::string pad(16 * 1024, 'p');
    for (int n = 1; n <= 300; ++n) {
      try {
        store.write(name, Json{{"n", n}, {"pad", pad}});
      } catch (const foundation::Exception&) {
        ++failedWrites;
      }
    }
  };
  int checked = 0;
  int unopened = 0;
  std::thread first(writer, "First");
  std::thread second(writer, "Second");
  std::thread checker([&] {
    while (writing) {
      std::ifstream in(file, std::ios::binary);
      if (!in) continue;  // no write has finished yet
      const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      // A copy is opened, so the check never sets the shared file aside.
      const fs::path copy = fs::path(file) += ".check";
      putBytes(copy, bytes);
      EncryptedFileStore store(copy, StateStoreKey::fromText(keyText));
      ++checked;
      if (store.setAsideTo()) {
        ++unopened;
        fs::remove(*store.setAsideTo());
      }
    }
  });
  first.join();
  second.join();
  writing = false;
  checker.join();
  EXPECT_EQ(unopened, 0) << "of " << checked << " checks";
  EXPECT_EQ(failedWrites, 0);
  EXPECT_GT(checked, 0);
  auto store = open();
  const auto firstN = store.read("First");
  const auto secondN = store.read("Second");
  ASSERT_TRUE(firstN || secondN);
  EXPECT_TRUE((firstN && firstN->at("n") == 300) || (secondN && secondN->at("n") == 300))
      << "the last complete write is there";
  EXPECT_TRUE(EncryptedFileStore::temporaryFiles(file).empty());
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
// time the store must open with a consistent set of records: never unreadable, never a mix of two writes,
// never older than what a finished write left. With two keys taking turns (two desktops whose key stores
// differ), every start sets the other key's file aside and takes its own back, and a kill may land in
// those steps too: each key's records must still come back whole.
void killWritersAtRandom(const std::vector<const char*>& keys, int rounds) {
  QTemporaryDir dir;
  const fs::path file = fs::path(dir.path().toStdString()) / "state.store";
  std::mt19937 random(30);
  std::uniform_int_distribution<int> pause(0, 15000);      // microseconds: a few writes at most
  std::uniform_int_distribution<int> openPause(0, 3000);  // microseconds: within the open
  std::map<std::string, int64_t> last;
  int killedMidWrite = 0;
  int killedWhileOpening = 0;
  for (int round = 0; round < rounds; ++round) {
    const char* key = keys[static_cast<std::size_t>(round) % keys.size()];
    for (const auto& temporary : EncryptedFileStore::temporaryFiles(file)) fs::remove(temporary);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromUtf8(StateStoreKey::environmentVariable), QString::fromLatin1(key));
    QProcess writer;
    writer.setProcessEnvironment(environment);
    writer.start(QStringLiteral(WD_STATE_STORE_WRITER_PATH), {QString::fromStdString(file.string())});
    ASSERT_TRUE(writer.waitForStarted(10000));
    QByteArray output;
    const auto waitFor = [&](const char* line) {
      while (!output.contains(line)) {
        if (!writer.waitForReadyRead(10000)) return false;
        output += writer.readAllStandardOutput();
      }
      return true;
    };
    ASSERT_TRUE(waitFor("opening")) << writer.readAllStandardError().toStdString();
    // Every third round is killed within the open; odd rounds let the writer finish a round first, so
    // the records must move on.
    const bool inOpen = round % 3 == 2;
    const bool mustAdvance = !inOpen && round % 2 == 1;
    if (!inOpen) {
      ASSERT_TRUE(waitFor("ready")) << writer.readAllStandardError().toStdString();
    }
    if (mustAdvance) {
      ASSERT_TRUE(waitFor("wrote")) << "round " << round;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(inOpen ? openPause(random) : pause(random)));
    writer.kill();
    writer.waitForFinished(10000);
    output += writer.readAllStandardOutput();
    if (inOpen && !output.contains("ready")) ++killedWhileOpening;
    if (!EncryptedFileStore::temporaryFiles(file).empty()) ++killedMidWrite;

    for (const char* checked : keys) {
      // A copy of the folder is opened, as the next start would open it; the writer's folder stays as it is.
      const fs::path copy = fs::path(dir.path().toStdString()) / "check";
      fs::remove_all(copy);
      fs::create_directories(copy);
      for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        if (entry.is_regular_file()) fs::copy_file(entry.path(), copy / entry.path().filename());
      }
      EncryptedFileStore store(copy / file.filename(), StateStoreKey::fromText(checked));
      if (keys.size() == 1) {
        ASSERT_FALSE(store.setAsideTo().has_value()) << "round " << round;
      }
      std::optional<Json> counter;
      std::optional<Json> other;
      ASSERT_NO_THROW(counter = store.read("Counter")) << "round " << round;
      ASSERT_NO_THROW(other = store.read("Other")) << "round " << round;
      int64_t& lastOfKey = last[checked];
      if (!counter) {
        ASSERT_EQ(lastOfKey, 0) << "round " << round << ": records lost";
        continue;  // no write has finished yet
      }
      const int64_t n = (*counter)["n"].get<int64_t>();
      const int64_t otherN = other ? (*other)["n"].get<int64_t>() : 0;
      ASSERT_GE(n, lastOfKey) << "round " << round << ": an older state came back";
      if (mustAdvance && checked == key) {
        ASSERT_GT(n, lastOfKey) << "round " << round << ": a finished write is missing";
      }
      ASSERT_TRUE(otherN == n || otherN == n - 1) << "round " << round << ": records of two different writes";
      ASSERT_EQ((*counter)["pad"].get_ref<const std::string&>().size(), 64u * 1024u);
      lastOfKey = n;
    }
  }
  ::testing::Test::RecordProperty("killedMidWrite", killedMidWrite);
  ::testing::Test::RecordProperty("killedWhileOpening", killedWhileOpening);
  EXPECT_GT(killedMidWrite, 0) << "no kill landed inside a write";
  if (keys.size() > 1) {
    EXPECT_GT(killedWhileOpening, 0) << "no kill landed inside the open";
  }
  for (const auto& [key, n] : last) EXPECT_GT(n, 0) << "the records under each key moved on";
}

TEST(EncryptedFileStoreCrash, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewRecords) {
  killWritersAtRandom({keyText}, 200);
}

TEST(EncryptedFileStoreCrash, AKillWhileSettingAsideOrTakingBackLosesNoKeysRecords) {
  killWritersAtRandom({keyText, otherKeyText}, 150);
}

}  // namespace
