#include "foundation/encrypted_file_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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
#include <QDeadlineTimer>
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
#include "support/read_only_folder.h"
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

using test_support::fileBytes;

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

// A file that does not open with the key (another key, damage, no store file at all) is never replaced in
// place: it is moved aside byte for byte under the next sequence number, the log says where it went (never
// the key), and the store starts empty and saves at once.
TEST_F(EncryptedFileStoreTest, AFileThatDoesNotOpenIsMovedAsideAndTheStoreSavesAgain) {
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
    const fs::path aside = fs::path(file) += ".damaged-1";
    {
      auto store = open(c.key);
      EXPECT_EQ(store.damagedTo(), aside);
      EXPECT_EQ(EncryptedFileStore::damagedFiles(file), std::vector<fs::path>{aside});
      EXPECT_EQ(fileBytes(aside), c.bytes) << "kept byte for byte";
      EXPECT_EQ(test_support::storeRecord(file, StateStoreKey::fromText(c.key), "A"), std::nullopt);
      EXPECT_TRUE(test_support::storeOpensWith(file, StateStoreKey::fromText(c.key))) << "saved at once";
      ASSERT_EQ(warnings.messages.size(), 1u);
      EXPECT_NE(warnings.messages[0].find(aside.string()), std::string::npos) << warnings.messages[0];
      EXPECT_EQ(warnings.messages[0].find(c.key), std::string::npos);

      EXPECT_EQ(store.read("A"), std::nullopt) << "the initial states";
      store.write("A", Json{{"v", 3}});
    }
    auto reopened = open(c.key);
    EXPECT_EQ(reopened.read("A"), (Json{{"v", 3}}));
    EXPECT_EQ(reopened.read("B"), std::nullopt);
    EXPECT_FALSE(reopened.damagedTo().has_value());
    EXPECT_EQ(fileBytes(aside), c.bytes) << "still there after the new store's writes";
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(file.parent_path())) names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{file.filename().string(), aside.filename().string()}))
        << "nothing else in the folder";
  }
}

// At most three damaged copies are kept: the lowest numbers go first (by number, not by name), never the one
// just moved; a key whose file went aside starts empty and takes nothing from the migration sources.
TEST_F(EncryptedFileStoreTest, AtMostThreeDamagedCopiesAreKeptTheLowestNumbersGoFirst) {
  fs::create_directories(file.parent_path());
  for (const char* number : {"2", "10", "9"}) putBytes(fs::path(file) += std::string(".damaged-") + number, number);
  putBytes(fs::path(file) += ".damaged-x", "not numbered");
  putBytes(file, "damaged now");
  const fs::path source = file.parent_path() / "source.store";
  EncryptedFileStore(source, StateStoreKey::fromText(keyText)).write("A", Json{{"from", "source"}});
  {
    auto store = EncryptedFileStore(file, StateStoreKey::fromText(keyText),
                                    {.migrateFrom = {{source, StateStoreKey::fromText(keyText)}}});
    EXPECT_EQ(store.damagedTo(), fs::path(file) += ".damaged-11");
    EXPECT_EQ(store.read("A"), std::nullopt);
  }
  const auto numbered = [&](const char* number) { return fs::path(file) += std::string(".damaged-") + number; };
  EXPECT_EQ(EncryptedFileStore::damagedFiles(file),
            (std::vector<fs::path>{numbered("9"), numbered("10"), numbered("11")}));
  EXPECT_EQ(fileBytes(numbered("11")), "damaged now");
  EXPECT_TRUE(fs::exists(numbered("x"))) << "not a copy of the store's";

  // Without its file, a key that has had one (a kill after the move, before the save) still migrates nothing.
  fs::remove(file);
  auto store = EncryptedFileStore(file, StateStoreKey::fromText(keyText),
                                  {.migrateFrom = {{source, StateStoreKey::fromText(keyText)}}});
  EXPECT_EQ(store.read("A"), std::nullopt);
  EXPECT_FALSE(store.migratedFrom().has_value());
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
    EXPECT_TRUE(EncryptedFileStore::damagedFiles(file).empty());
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
    if (round == 0) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return warnings.messages.size() > atOpen; }, 10000));
    }
    QTest::qWait(20);
  }
  EXPECT_EQ(warnings.messages.size(), atOpen + 1) << "logged once";
  EXPECT_EQ(store->read("A"), (Json{{"v", 2}}));
  fs::remove(file.parent_path());
  store->write("A", Json{{"v", 3}});
  ASSERT_TRUE(QTest::qWaitFor([&] { return store->fileReplacements() == 1; }, 10000));
  EXPECT_EQ(open().read("A"), (Json{{"v", 3}}));
}

// A key without a file takes its first records from the first source that opens with the source's key; the
// records are written under its own key and every source stays as it was. A file of its own, even empty,
// is never migrated into.
TEST_F(EncryptedFileStoreTest, AKeyWithoutAFileStartsFromTheFirstSourceThatOpens) {
  const fs::path folder = file.parent_path();
  const auto source = [&](const std::string& name) { return folder / name; };
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> written;  // source file, key it is written under
    std::vector<std::pair<const char*, const char*>> sources;  // in the store's order
    const char* expected;                                       // the source whose records come, or none
  };
  const std::vector<Case> cases = {
      {"the first opens", {{"one", keyText}, {"two", keyText}}, {{"one", keyText}, {"two", keyText}}, "one"},
      {"under its own key", {{"one", otherKeyText}}, {{"one", otherKeyText}}, "one"},
      {"the first is missing", {{"two", keyText}}, {{"one", keyText}, {"two", keyText}}, "two"},
      {"the first is under another key", {{"one", thirdKeyText}, {"two", keyText}},
       {{"one", keyText}, {"two", keyText}}, "two"},
      {"the first is damaged", {{"one", nullptr}, {"two", keyText}}, {{"one", keyText}, {"two", keyText}}, "two"},
      {"none opens", {{"one", thirdKeyText}}, {{"one", keyText}}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::map<std::string, std::string> before;
    for (const auto& [name, key] : c.written) {
      if (key == nullptr) {
        putBytes(source(name), "WDSTATE1 damaged");
      } else {
        EncryptedFileStore(source(name), StateStoreKey::fromText(key)).write("From", Json{{"source", name}});
      }
      before[name] = fileBytes(source(name));
    }
    std::vector<foundation::StateStoreSource> sources;
    for (const auto& [name, key] : c.sources) sources.push_back({source(name), StateStoreKey::fromText(key)});
    {
      auto store = openDelayed(std::chrono::hours(1), {.migrateFrom = sources});
      EXPECT_EQ(store->read("From"),
                c.expected ? std::optional<Json>(Json{{"source", c.expected}}) : std::nullopt);
      EXPECT_EQ(store->migratedFrom(), c.expected ? std::optional<fs::path>(source(c.expected)) : std::nullopt);
      EXPECT_EQ(store->hasPendingChanges(), c.expected != nullptr) << "the migration is a pending write";
    }
    if (c.expected != nullptr) {
      EXPECT_EQ(open().read("From"), (Json{{"source", c.expected}})) << "under the store's key now";
    }
    for (const auto& [name, bytes] : before) EXPECT_EQ(fileBytes(source(name)), bytes) << name << " stays as it was";
  }

  // A file of its own, even an empty store, is read as it is.
  fs::remove_all(folder);
  fs::create_directories(folder);
  EncryptedFileStore(source("one"), StateStoreKey::fromText(keyText)).write("From", Json{{"source", "one"}});
  open().write("Own", Json{{"v", 1}});
  auto store = openDelayed(std::chrono::hours(1), {.migrateFrom = {{source("one"), StateStoreKey::fromText(keyText)}}});
  EXPECT_EQ(store->read("From"), std::nullopt);
  EXPECT_FALSE(store->hasPendingChanges());
}

// The store's files: each key has its own, named by a fingerprint that shows nothing of the key; a key
// without a file looks first at the earlier versions' single file and its set-aside files under its own key,
// then at the former key's file, then at the single file and its set-aside files under the former key.
TEST(StateStoreFiles, EachKeyHasAFileOfItsOwnAndItsSourcesInOrder) {
  const fs::path base = fs::path("data") / "state_store.wdstate";
  const StateStoreKey key = StateStoreKey::fromText(keyText);
  const StateStoreKey former = StateStoreKey::fromText(otherKeyText);
  const fs::path own = EncryptedFileStore::keyFile(base, key);
  EXPECT_EQ(own.parent_path(), base.parent_path());
  const std::string name = own.filename().string();
  ASSERT_EQ(name.size(), std::string("state_store-").size() + 16 + std::string(".wdstate").size()) << name;
  EXPECT_EQ(name.rfind("state_store-", 0), 0u);
  EXPECT_EQ(name.substr(name.size() - 8), ".wdstate");
  EXPECT_EQ(key.fingerprint().find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(EncryptedFileStore::keyFile(base, StateStoreKey::fromText(keyText)), own) << "the same each time";
  EXPECT_NE(EncryptedFileStore::keyFile(base, former), own);
  for (const std::string& part : {std::string(keyText).substr(0, 8), std::string("54657374")}) {
    EXPECT_EQ(name.find(part), std::string::npos) << "neither the key's text nor its hex shows";
  }

  QTemporaryDir dir;
  const fs::path folder = dir.path().toStdString();
  const fs::path single = folder / "state_store.wdstate";
  for (const char* aside : {".set-aside-20260101T000000000Z", ".set-aside-20260301T000000000Z", ".tmp-abc"}) {
    putBytes(fs::path(single) += aside, "x");
  }
  const auto described = [](const std::vector<foundation::StateStoreSource>& sources, const StateStoreKey& formerKey) {
    std::vector<std::string> out;
    for (const auto& source : sources) {
      out.push_back(source.file.filename().string() + (source.key.fingerprint() == formerKey.fingerprint() ? " F" : " K"));
    }
    return out;
  };
  const std::string formerFile = EncryptedFileStore::keyFile(single, former).filename().string();
  EXPECT_EQ(described(EncryptedFileStore::migrationSources(single, key, former), former),
            (std::vector<std::string>{
                "state_store.wdstate K", "state_store.wdstate.set-aside-20260301T000000000Z K",
                "state_store.wdstate.set-aside-20260101T000000000Z K", formerFile + " F", "state_store.wdstate F",
                "state_store.wdstate.set-aside-20260301T000000000Z F",
                "state_store.wdstate.set-aside-20260101T000000000Z F"}));
  EXPECT_EQ(EncryptedFileStore::migrationSources(single, key, std::nullopt).size(), 3u);
}

// A folder the program cannot change: the records of the file that opened (its own, or a migration source)
// are used in memory, a write that fails is logged once, and no file changes.
TEST_F(EncryptedFileStoreTest, InAReadOnlyFolderTheRecordsThatOpenedAreUsed) {
  const fs::path folder = file.parent_path();
  const fs::path source = folder / "source.store";
  struct Case {
    const char* name;
    std::function<void()> make;
    std::optional<Json> expected;
  };
  const std::vector<Case> cases = {
      {"its own file", [&] { open().write("A", Json{{"from", "own"}}); }, Json{{"from", "own"}}},
      {"a migration source",
       [&] { EncryptedFileStore(source, StateStoreKey::fromText(otherKeyText)).write("A", Json{{"from", "source"}}); },
       Json{{"from", "source"}}},
      {"a damaged file", [&] { putBytes(file, "damaged"); }, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    c.make();
    std::map<fs::path, std::string> before;
    for (const auto& entry : fs::directory_iterator(folder)) before[entry.path()] = fileBytes(entry.path());
    {
      test_support::ReadOnlyFolder readOnly(folder);
      test_support::CapturedWarnings warnings("wd.foundation");
      auto store = openDelayed(std::chrono::milliseconds(0),
                               {.migrateFrom = {{source, StateStoreKey::fromText(otherKeyText)}}});
      EXPECT_EQ(store->read("A"), c.expected);
      store->write("B", Json{{"v", 1}});
      ASSERT_TRUE(QTest::qWaitFor([&] { return !warnings.messages.empty(); }, 10000));
      EXPECT_EQ(warnings.messages.size(), 1u) << "one line";
      EXPECT_EQ(store->read("A"), c.expected) << "still in memory";
      EXPECT_EQ(store->read("B"), (Json{{"v", 1}}));
      EXPECT_EQ(store->fileReplacements(), 0u);
    }
    std::map<fs::path, std::string> after;
    for (const auto& entry : fs::directory_iterator(folder)) after[entry.path()] = fileBytes(entry.path());
    EXPECT_EQ(after, before) << "no file changed";
  }
}

// A write killed before its rename leaves its temporary file beside the store's, whole or cut short: the next
// open removes them and reads the store's own file, which stays as it is.
TEST_F(EncryptedFileStoreTest, AnOpenRemovesTheTemporaryFilesOfWritesCutShort) {
  open().write("A", Json{{"v", 1}});
  const std::string own = fileBytes(file);
  open().write("A", Json{{"v", 2}});
  const std::string unrenamed = fileBytes(file);
  putBytes(file, own);
  putBytes(fs::path(file) += ".tmp-k3Xq9Z", unrenamed);
  putBytes(fs::path(file) += ".tmp-0aB7mP", unrenamed.substr(0, unrenamed.size() / 2));
  ASSERT_EQ(EncryptedFileStore::temporaryFiles(file).size(), 2u);

  auto store = open();
  EXPECT_EQ(EncryptedFileStore::temporaryFiles(file), std::vector<fs::path>{});
  EXPECT_EQ(store.read("A"), (Json{{"v", 1}}));
  EXPECT_EQ(fileBytes(file), own);
}

// Two writers on one file, interleaved: every state of the file opens, and the last complete write wins.
// (Each opens first: an open removes the temporary files its file's earlier writers left.)
TEST_F(EncryptedFileStoreTest, TwoWritersNeverTearTheFile) {
  fs::create_directories(file.parent_path());
  std::atomic<bool> writing{true};
  std::atomic<int> failedWrites{0};
  EncryptedFileStore firstStore(file, StateStoreKey::fromText(keyText));
  EncryptedFileStore secondStore(file, StateStoreKey::fromText(keyText));
  const auto writer = [&](const char* name) {
    EncryptedFileStore& store = std::string_view(name) == "First" ? firstStore : secondStore;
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
      const fs::path copy = file.parent_path().parent_path() / "check";
      putBytes(copy, bytes);
      ++checked;
      if (!test_support::storeOpensWith(copy, StateStoreKey::fromText(keyText))) ++unopened;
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

// The temporary files of a store file's writes.
std::set<fs::path> temporaries(const fs::path& file) {
  const auto found = EncryptedFileStore::temporaryFiles(file);
  return {found.begin(), found.end()};
}

// The file replacements of the state store writer's last "wrote N" line; 0 before the first.
int replacementsReported(const QByteArray& output) {
  QList<QByteArray> lines = output.split('\n');
  lines.removeLast();  // not ended yet
  int replacements = 0;
  for (const QByteArray& line : lines) {
    if (line.startsWith("wrote ")) replacements = line.mid(6).toInt();
  }
  return replacements;
}

// A child process writes a key's store in a loop and is killed at a random moment, again and again. Each
// time every key's store must open as the next start would open it, with a consistent set of records: never
// unreadable, never a mix of two writes, never older than what a finished write left. The earlier versions'
// single file is there from the start (under the key, or under the former key) and stays as it is. Now and
// then the key's file is damaged before a round, so the open moves it aside; with a former key, the key
// store's key is new every few rounds, so the open migrates from the former key's file. A kill may land in
// any of these steps; some rounds hold the writer inside a write and kill it there, so that kills land
// inside a write and inside the open at any speed.
struct CrashPlan {
  const char* formerKey;  // null: one key only, the single file is under it
  int rounds;
};

void killWritersAtRandom(const CrashPlan& plan) {
  QTemporaryDir dir;
  const fs::path folder = fs::path(dir.path().toStdString()) / "data";
  fs::create_directories(folder);
  const fs::path base = folder / "state_store.wdstate";
  std::mt19937 random(30);
  std::uniform_int_distribution<int> pause(0, 15000);     // microseconds: a few writes at most
  std::uniform_int_distribution<int> openPause(0, 20000);  // microseconds: within the open or just after
  const std::string pad(64 * 1024, 'p');
  {
    EncryptedFileStore single(base, StateStoreKey::fromText(plan.formerKey ? plan.formerKey : keyText));
    single.write("Counter", Json{{"n", 5}, {"pad", pad}});
    single.write("Other", Json{{"n", 5}});
  }
  const std::string singleBytes = fileBytes(base);

  // (key, former key) of each round's writer.
  const auto keyOfRound = [&](int round) -> std::pair<std::string, std::optional<std::string>> {
    if (plan.formerKey == nullptr) return {keyText, std::nullopt};
    if (round % 2 == 1) return {plan.formerKey, std::nullopt};
    std::string key = "NewKeyStoreKey" + std::to_string(round / 12);
    key.resize(StateStoreKey::length, '0');
    return {key, std::string(plan.formerKey)};
  };
  std::map<std::string, std::optional<std::string>> keys;  // every key seen, with its former key
  std::map<std::string, int64_t> last;
  std::map<std::string, std::string> damagedBytes;  // what the test wrote into a key's file
  int killedMidWrite = 0;
  int killedWhileOpening = 0;
  int movedAside = 0;
  int migrated = 0;
  int newKeys = 0;
  int damages = 0;
  for (int round = 0; round < plan.rounds; ++round) {
    const auto [key, former] = keyOfRound(round);
    keys[key] = former;
    const fs::path keyFile = EncryptedFileStore::keyFile(base, StateStoreKey::fromText(key));
    const bool damage = round % 10 == 5 && fs::exists(keyFile);
    if (damage) {
      const std::string bytes = fileBytes(keyFile);
      damagedBytes[key] = random() % 2 == 0 ? bytes.substr(0, bytes.size() / 2) : std::string(300, 'z');
      putBytes(keyFile, damagedBytes[key]);
      last.clear();  // that key starts again, and so may a key that migrates from it
    }
    const bool newKey = !fs::exists(keyFile) && EncryptedFileStore::damagedFiles(keyFile).empty();
    const std::size_t damagedBefore = EncryptedFileStore::damagedFiles(keyFile).size();
    // The write (counted from the open on) the writer is held in and killed, or 0: killed at random. A new
    // key is held in the open's migration, then after it, then killed at random, in turn; a damaged file is
    // held in the save after it was moved aside, then killed at random, in turn; every fourth other round is
    // held in one of its first writes.
    int holdIn = 0;
    if (newKey) holdIn = std::array{1, 2, 0}[newKeys++ % 3];
    else if (damage) holdIn = damages++ % 2 == 0 ? 1 : 0;
    else if (round % 4 == 3) holdIn = 1 + static_cast<int>(random() % 3);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromUtf8(StateStoreKey::environmentVariable), QString::fromStdString(key));
    if (holdIn > 0) environment.insert(QStringLiteral("HOLD_IN_WRITE"), QString::number(holdIn));
    QProcess writer;
    writer.setProcessEnvironment(environment);
    QStringList arguments{QString::fromStdString(base.string())};
    if (former) arguments << QString::fromStdString(*former);
    const std::set<fs::path> temporaryBefore = temporaries(keyFile);
    writer.start(QStringLiteral(WD_STATE_STORE_WRITER_PATH), arguments);
    ASSERT_TRUE(writer.waitForStarted(60000)) << "round " << round;
    QByteArray output;
    // Fails at once when the writer ends first, or has finished the write it was to be held in.
    const auto waitFor = [&](const char* line) -> ::testing::AssertionResult {
      const QDeadlineTimer deadline(std::chrono::minutes(1));
      for (;;) {
        output += writer.readAllStandardOutput();
        if (output.contains(line)) return ::testing::AssertionSuccess();
        auto failure = ::testing::AssertionFailure() << "round " << round << ", waiting for " << line << ": ";
        if (holdIn > 0 && replacementsReported(output) >= holdIn) {
          return failure << "the writer finished write " << holdIn << " without holding";
        }
        if (writer.state() == QProcess::NotRunning) {
          return failure << "the writer ended: " << writer.readAllStandardError().toStdString();
        }
        if (deadline.hasExpired()) return failure << "not within a minute";
        writer.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
      }
    };
    ASSERT_TRUE(waitFor("opening"));
    // Of the rounds killed at random, every third, and half of those that migrate or move a damaged file
    // aside, are killed from the open on; odd rounds let the writer finish a round first, so the records must
    // move on.
    const bool inOpen = holdIn == 0 && (round % 3 == 2 || ((newKey || damage) && random() % 2 == 0));
    const bool mustAdvance = holdIn == 0 && !inOpen && round % 2 == 1;
    if (holdIn > 0) {
      ASSERT_TRUE(waitFor("holding"));
    } else if (!inOpen) {
      ASSERT_TRUE(waitFor("ready"));
    }
    if (mustAdvance) {
      ASSERT_TRUE(waitFor("wrote"));
    }
    if (holdIn == 0) {
      std::this_thread::sleep_for(std::chrono::microseconds(inOpen ? openPause(random) : pause(random)));
    }
    writer.kill();
    ASSERT_TRUE(writer.waitForFinished(60000)) << "round " << round << ": the killed writer still runs";
    output += writer.readAllStandardOutput();
    if (!output.contains("ready")) ++killedWhileOpening;
    // A temporary file that was not there before the round is this kill's own.
    if (!std::ranges::includes(temporaryBefore, temporaries(keyFile))) ++killedMidWrite;
    if (EncryptedFileStore::damagedFiles(keyFile).size() > damagedBefore) ++movedAside;
    if (newKey && fs::exists(keyFile)) ++migrated;
    ASSERT_EQ(fileBytes(base), singleBytes) << "round " << round << ": the single file stays as it is";
    for (const auto& [checked, checkedFormer] : keys) {
      SCOPED_TRACE("round " + std::to_string(round) + ", key " + checked);
      const fs::path checkedFile = EncryptedFileStore::keyFile(base, StateStoreKey::fromText(checked));
      ASSERT_LE(EncryptedFileStore::damagedFiles(checkedFile).size(), 3u);
      // A copy of the folder is opened, as the next start would open it; the writer's folder stays as it is.
      const fs::path copy = fs::path(dir.path().toStdString()) / "check";
      fs::remove_all(copy);
      fs::create_directories(copy);
      for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) fs::copy_file(entry.path(), copy / entry.path().filename());
      }
      std::optional<StateStoreKey> formerKey;
      if (checkedFormer) formerKey = StateStoreKey::fromText(*checkedFormer);
      const bool stillDamaged = fs::exists(checkedFile) && fileBytes(checkedFile) == damagedBytes[checked];
      const auto store =
          foundation::openKeyStateStore(copy / base.filename(), StateStoreKey::fromText(checked), formerKey);
      if (!stillDamaged) {
        ASSERT_FALSE(store->damagedTo().has_value()) << "a kill never leaves a file that does not open";
      }
      std::optional<Json> counter;
      std::optional<Json> other;
      ASSERT_NO_THROW(counter = store->read("Counter"));
      ASSERT_NO_THROW(other = store->read("Other"));
      int64_t& lastOfKey = last[checked];
      if (!counter) {
        ASSERT_EQ(lastOfKey, 0) << "records lost";
        continue;
      }
      const int64_t n = (*counter)["n"].get<int64_t>();
      const int64_t otherN = other ? (*other)["n"].get<int64_t>() : 0;
      ASSERT_TRUE(otherN == n || otherN == n - 1) << "records of two different writes";
      ASSERT_EQ((*counter)["pad"].get_ref<const std::string&>().size(), 64u * 1024u);
      // Without a file of its own a key reads a migration source, which is no write of its own.
      if (!fs::exists(checkedFile)) continue;
      ASSERT_GE(n, lastOfKey) << "an older state came back";
      if (mustAdvance && checked == key) {
        ASSERT_GT(n, lastOfKey) << "a finished write is missing";
      }
      lastOfKey = n;
    }
  }
  ::testing::Test::RecordProperty("killedMidWrite", killedMidWrite);
  ::testing::Test::RecordProperty("killedWhileOpening", killedWhileOpening);
  ::testing::Test::RecordProperty("movedAside", movedAside);
  ::testing::Test::RecordProperty("migrated", migrated);
  EXPECT_GT(killedMidWrite, 0) << "no kill landed inside a write";
  EXPECT_GT(killedWhileOpening, 0) << "no kill landed inside the open";
  EXPECT_GT(movedAside, 0) << "no damaged file was moved aside";
  EXPECT_GT(migrated, 0) << "no key started from a migration";
}

TEST(EncryptedFileStoreCrash, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewRecords) {
  killWritersAtRandom({.formerKey = nullptr, .rounds = 200});
}

TEST(EncryptedFileStoreCrash, AKillWhileMigratingOrMovingAsideLosesNoKeysRecords) {
  killWritersAtRandom({.formerKey = otherKeyText, .rounds = 150});
}

}  // namespace
