#include "foundation/encrypted_file_store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "foundation/json_limits.h"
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

class EncryptedFileStoreTest : public ::testing::Test {
 protected:
  EncryptedFileStore open(const char* key = keyText) {
    return EncryptedFileStore(file, StateStoreKey::fromText(key));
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
