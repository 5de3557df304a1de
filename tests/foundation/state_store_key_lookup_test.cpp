#include "foundation/state_store_key_lookup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>

#include <QTemporaryDir>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "support/fake_key_store.h"
#include "support/scoped_environment.h"
#include "support/state_store_files.h"

namespace {

namespace fs = std::filesystem;
using foundation::EncryptedFileStore;
using foundation::EncryptedFileStoreOptions;
using foundation::Json;
using foundation::StateStoreKey;
using foundation::StateStoreKeyLookup;
using test_support::FakeKeyStore;
using test_support::fileBytes;
using namespace std::chrono_literals;

constexpr const char* fallbackText = "Fallback0123456789abcdefghijklmn";
constexpr const char* keptText = "KeptKey0123456789abcdefghijklmno";
constexpr const char* entry = "state_store_key";

class StateStoreKeyLookupTest : public ::testing::Test {
 protected:
  std::unique_ptr<EncryptedFileStore> open(const foundation::StateStoreKeyChoice& choice) {
    return foundation::openKeyStateStore(base, choice.key, choice.formerKey);
  }
  fs::path fileOf(const std::string& keyText) const {
    return EncryptedFileStore::keyFile(base, StateStoreKey::fromText(keyText));
  }
  bool opensWith(const std::string& keyText) {
    return test_support::storeOpensWith(fileOf(keyText), StateStoreKey::fromText(keyText));
  }

  test_support::ScopedEnvironmentVariable fallback{std::string(StateStoreKey::environmentVariable), fallbackText};
  // In memory where the system has such a folder: thousands of writes below would each wait for the disk.
  QTemporaryDir dir{(QFileInfo("/dev/shm").isWritable() ? "/dev/shm" : QDir::tempPath()) + "/lookup-XXXXXX"};
  fs::path base = fs::path(dir.path().toStdString()) / "state_store.wdstate";
};

// First start: a new random key goes into the key store and its file starts from the records of the
// earlier versions' single file under the fallback key, which stays as it is.
TEST_F(StateStoreKeyLookupTest, FirstStartKeepsANewKeyAndStartsFromTheOldStore) {
  EncryptedFileStore(base, StateStoreKey::fromText(fallbackText)).write("LogInBloc", Json{{"user", "MEIER"}});
  const std::string single = fileBytes(base);
  auto keyStore = std::make_shared<FakeKeyStore>();
  const auto choice = StateStoreKeyLookup(keyStore, entry).result(1s);
  EXPECT_TRUE(choice.fromKeyStore);
  ASSERT_TRUE(keyStore->secret(entry).has_value());
  const std::string newKey = *keyStore->secret(entry);
  EXPECT_NO_THROW(StateStoreKey::fromText(newKey));
  EXPECT_NE(newKey, fallbackText);
  EXPECT_EQ(open(choice)->read("LogInBloc"), (Json{{"user", "MEIER"}}));
  EXPECT_TRUE(opensWith(newKey));
  EXPECT_EQ(fileBytes(base), single);

  // The next start finds the key and writes no other.
  const auto next = StateStoreKeyLookup(keyStore, entry).result(1s);
  EXPECT_EQ(keyStore->writes, 1);
  EXPECT_EQ(open(next)->read("LogInBloc"), (Json{{"user", "MEIER"}}));
}

// First start with a key store that only the lookup owns, that keeps the new key a moment after it is asked
// (a keyring over D-Bus) and drops its answers once it ends: the key store's key is used, long before the
// bound, and the key store goes once the choice is made.
TEST_F(StateStoreKeyLookupTest, ANewKeyCountsOnceTheKeyStoreConfirmsItWhenOnlyTheLookupOwnsTheKeyStore) {
  for (const bool readLate : {false, true}) {
    SCOPED_TRACE(readLate ? "read answered late" : "read answered at once");
    auto keyStore = std::make_shared<FakeKeyStore>();
    keyStore->writeDelay = 30ms;
    if (readLate) keyStore->answerDelay = 30ms;
    const std::weak_ptr<FakeKeyStore> watched = keyStore;
    // Asked in a statement of its own, as the start-up does: nothing but the lookup holds the key store after it.
    StateStoreKeyLookup lookup(std::move(keyStore), entry);
    const auto choice = lookup.result(10s);
    EXPECT_TRUE(choice.fromKeyStore) << "the confirmed key counts; the fallback would come after the bound";
    EXPECT_TRUE(choice.formerKey.has_value());
    EXPECT_TRUE(watched.expired()) << "the key store goes once the choice is made";
  }
}

// Without a key store answer the fallback key is used, with a file of its own.
TEST_F(StateStoreKeyLookupTest, WithoutAKeyStoreTheFallbackKeyIsUsed) {
  struct Case {
    const char* name;
    std::shared_ptr<FakeKeyStore> keyStore;
  };
  auto invalid = std::make_shared<FakeKeyStore>();
  invalid->secrets[entry] = "short";
  const std::vector<Case> cases = {
      {"no key store asked", nullptr},
      {"unavailable", std::make_shared<FakeKeyStore>(FakeKeyStore::Behaviour::unavailable)},
      {"never answers", std::make_shared<FakeKeyStore>(FakeKeyStore::Behaviour::silent)},
      {"refuses the new key", std::make_shared<FakeKeyStore>(FakeKeyStore::Behaviour::refusesWrites)},
      {"holds no valid key", invalid},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(fileOf(fallbackText));
    const auto started = std::chrono::steady_clock::now();
    const auto choice = StateStoreKeyLookup(c.keyStore, entry).result(50ms);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 30s) << "the wait is bounded";
    EXPECT_FALSE(choice.fromKeyStore);
    EXPECT_FALSE(choice.formerKey.has_value());
    open(choice)->write("LogInBloc", Json{{"user", "ADMIN"}});
    EXPECT_TRUE(opensWith(fallbackText));
    if (c.keyStore) {
      EXPECT_EQ(c.keyStore->secret(entry),
                c.keyStore == invalid ? std::optional<std::string>("short") : std::nullopt);
    }
  }
}

TEST_F(StateStoreKeyLookupTest, AKeptKeyOpensItsStoreAndAMalformedFallbackDoesNotMatter) {
  auto keyStore = std::make_shared<FakeKeyStore>();
  keyStore->secrets[entry] = keptText;
  EncryptedFileStore(fileOf(keptText), StateStoreKey::fromText(keptText)).write("LogInBloc", Json{{"user", "SCHULZ"}});
  test_support::ScopedEnvironmentVariable malformed(std::string(StateStoreKey::environmentVariable), "short");
  const auto choice = StateStoreKeyLookup(keyStore, entry).result(1s);
  EXPECT_TRUE(choice.fromKeyStore);
  EXPECT_FALSE(choice.formerKey.has_value());
  EXPECT_EQ(open(choice)->read("LogInBloc"), (Json{{"user", "SCHULZ"}}));
  // Without the key store the malformed fallback fails the start.
  EXPECT_THROW(StateStoreKeyLookup(nullptr, entry).result(1s), foundation::ArgumentError);
}

// A damaged file of the key in use is moved aside and the next change is saved, in every mode.
TEST_F(StateStoreKeyLookupTest, ADamagedFileIsMovedAsideInEveryMode) {
  struct Case {
    const char* name;
    std::shared_ptr<FakeKeyStore> keyStore;
    std::string key;
  };
  auto keeping = std::make_shared<FakeKeyStore>();
  keeping->secrets[entry] = keptText;
  const std::vector<Case> cases = {
      {"key store", keeping, keptText},
      {"WD_STATE_STORE_KEY", nullptr, fallbackText},
      {"key store silent", std::make_shared<FakeKeyStore>(FakeKeyStore::Behaviour::silent), fallbackText},
  };
  for (const auto& c : cases) {
    for (const std::string& damage : {std::string(), std::string("WDSTATE1 cut"), std::string(200, '\x5a')}) {
      SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(damage.size()) + " bytes");
      fs::remove_all(base.parent_path());
      fs::create_directories(base.parent_path());
      { std::ofstream(fileOf(c.key), std::ios::binary) << damage; }
      {
        auto store = open(StateStoreKeyLookup(c.keyStore, entry).result(20ms));
        ASSERT_TRUE(store->damagedTo().has_value());
        EXPECT_EQ(fileBytes(*store->damagedTo()), damage);
        store->write("LogInBloc", Json{{"user", "ADMIN"}});
      }
      EXPECT_EQ(open(StateStoreKeyLookup(c.keyStore, entry).result(20ms))->read("LogInBloc"),
                (Json{{"user", "ADMIN"}}));
    }
  }
}

// Runs whose key store answers differently from run to run (found K1, found K2, missing so a new key is
// made, late, unavailable) or that take WD_STATE_STORE_KEY, each adding its own record: after every run,
// the next run under the same key reads exactly what that key's last run left; a run changes no file but its
// own key's; a key's first run starts from the earlier versions' single file under its key, else (a key store
// key) from the fallback key's records. File times moved far into the future or the past change nothing.
TEST_F(StateStoreKeyLookupTest, EachKeyReadsWhatItsLastRunLeftWhateverTheKeyStoreAnswers) {
  enum class Answer { foundK1, foundK2, missing, late, unavailable, environment };
  constexpr const char* k1 = "KeyStoreKeyOne0123456789abcdefgh";
  constexpr const char* k2 = "KeyStoreKeyTwo0123456789abcdefgh";
  constexpr const char* environmentKey = "EnvironmentKey0123456789abcdefgh";
  constexpr int sequences = 300;
  constexpr int runsPerSequence = 24;
  std::mt19937 random(60);
  std::map<Answer, int> answers;
  int migrations = 0;
  for (int sequence = 0; sequence < sequences; ++sequence) {
    fs::remove_all(base.parent_path());
    fs::create_directories(base.parent_path());
    // What each key's last run left; absent: the key has had no run.
    std::map<std::string, Json> left;
    // The earlier versions' single file, under one of the keys or none.
    std::optional<std::string> singleKey;
    const int start = static_cast<int>(random() % 4);
    if (start > 0) {
      singleKey = start == 1 ? fallbackText : start == 2 ? k1 : environmentKey;
      EncryptedFileStore(base, StateStoreKey::fromText(*singleKey)).write("Runs", Json::array({"single"}));
    }
    auto keyStore = std::make_shared<FakeKeyStore>();
    for (int run = 0; run < runsPerSequence; ++run) {
      const auto answer = static_cast<Answer>(random() % 6);
      ++answers[answer];
      SCOPED_TRACE("sequence " + std::to_string(sequence) + ", run " + std::to_string(run) + ", answer " +
                   std::to_string(static_cast<int>(answer)));
      keyStore->behaviour = FakeKeyStore::Behaviour::answers;
      keyStore->answerDelay.reset();
      std::shared_ptr<FakeKeyStore> asked = keyStore;
      std::optional<test_support::ScopedEnvironmentVariable> environment;
      switch (answer) {
        case Answer::foundK1: keyStore->secrets[entry] = k1; break;
        case Answer::foundK2: keyStore->secrets[entry] = k2; break;
        case Answer::missing: keyStore->secrets.erase(entry); break;
        case Answer::late: keyStore->answerDelay = 5ms; break;  // after the bound of 0 ms
        case Answer::unavailable: keyStore->behaviour = FakeKeyStore::Behaviour::unavailable; break;
        case Answer::environment:
          asked = nullptr;
          environment.emplace(std::string(StateStoreKey::environmentVariable), environmentKey);
          break;
      }
      const auto choice = StateStoreKeyLookup(asked, entry).result(0ms);
      const std::string key = choice.fromKeyStore ? *keyStore->secret(entry)
                              : answer == Answer::environment ? environmentKey
                                                              : fallbackText;
      ASSERT_EQ(StateStoreKey::fromText(key).fingerprint(), choice.key.fingerprint());

      // What the run must read.
      Json expected = Json::array();
      if (left.contains(key)) {
        expected = left[key];
      } else if (singleKey == key) {
        expected = Json::array({"single"});
      } else if (choice.fromKeyStore && left.contains(fallbackText)) {
        expected = left[fallbackText];
        ++migrations;
      } else if (choice.fromKeyStore && singleKey == fallbackText) {
        expected = Json::array({"single"});
      }

      std::map<fs::path, std::string> others;
      const fs::path own = fileOf(key);
      for (const auto& entry : fs::directory_iterator(base.parent_path())) {
        if (entry.path() != own) others[entry.path()] = fileBytes(entry.path());
      }
      {
        auto store = open(choice);
        const std::optional<Json> runs = store->read("Runs");
        ASSERT_EQ(runs.value_or(Json::array()), expected);
        Json next = expected;
        next.push_back(run);
        store->write("Runs", next);
        left[key] = next;
      }
      for (const auto& entry : fs::directory_iterator(base.parent_path())) {
        if (entry.path() != own) {
          ASSERT_TRUE(others.contains(entry.path())) << "a new file " << entry.path();
          EXPECT_EQ(fileBytes(entry.path()), others[entry.path()]) << entry.path() << " changed";
        }
      }
      ASSERT_EQ(others.size() + 1, static_cast<std::size_t>(std::distance(
                                       fs::directory_iterator(base.parent_path()), fs::directory_iterator())));

      // Times that say nothing: some files far in the future, some far in the past.
      for (const auto& entry : fs::directory_iterator(base.parent_path())) {
        const auto shift = (random() % 2 == 0 ? 1 : -1) * std::chrono::hours(24 * (1 + random() % 3650));
        fs::last_write_time(entry.path(), fs::file_time_type::clock::now() + shift);
      }
    }
  }
  for (const auto& [answer, count] : answers) RecordProperty("answer" + std::to_string(static_cast<int>(answer)), count);
  RecordProperty("migrationsFromTheFallbackKey", migrations);
  EXPECT_EQ(answers.size(), 6u);
  EXPECT_GT(migrations, 0);
}

}  // namespace
