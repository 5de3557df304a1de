#include "foundation/state_store_key_lookup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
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
using namespace std::chrono_literals;

constexpr const char* fallbackText = "Fallback0123456789abcdefghijklmn";
constexpr const char* keptText = "KeptKey0123456789abcdefghijklmno";
constexpr const char* entry = "state_store_key";

std::string bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StateStoreKeyLookupTest : public ::testing::Test {
 protected:
  EncryptedFileStore open(const foundation::StateStoreKeyChoice& choice) {
    return EncryptedFileStore(file, choice.key, EncryptedFileStoreOptions{.formerKey = choice.formerKey});
  }
  bool opensWith(const char* keyText) { return test_support::storeOpensWith(file, StateStoreKey::fromText(keyText)); }

  test_support::ScopedEnvironmentVariable fallback{std::string(StateStoreKey::environmentVariable), fallbackText};
  QTemporaryDir dir;
  fs::path file = fs::path(dir.path().toStdString()) / "state.store";
};

// First start: a new random key goes into the key store and the store is written under it; an existing
// store under the fallback key is read with it once and moves to the new key with every record.
TEST_F(StateStoreKeyLookupTest, FirstStartKeepsANewKeyAndMovesTheOldStoreToIt) {
  EncryptedFileStore(file, StateStoreKey::fromText(fallbackText)).write("LogInBloc", Json{{"user", "MEIER"}});
  auto keyStore = std::make_shared<FakeKeyStore>();
  const auto choice = StateStoreKeyLookup(keyStore, entry).result(1s);
  EXPECT_TRUE(choice.fromKeyStore);
  ASSERT_TRUE(keyStore->secret(entry).has_value());
  const std::string newKey = *keyStore->secret(entry);
  EXPECT_NO_THROW(StateStoreKey::fromText(newKey));
  EXPECT_NE(newKey, fallbackText);
  {
    auto store = open(choice);
    EXPECT_EQ(store.read("LogInBloc"), (Json{{"user", "MEIER"}}));
  }
  EXPECT_TRUE(opensWith(newKey.c_str()));
  EXPECT_FALSE(opensWith(fallbackText));

  // The next start finds the key and writes no other.
  const auto next = StateStoreKeyLookup(keyStore, entry).result(1s);
  EXPECT_EQ(keyStore->writes, 1);
  EXPECT_EQ(open(next).read("LogInBloc"), (Json{{"user", "MEIER"}}));
}

// Without a key store answer the fallback key is used.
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
    fs::remove(file);
    const auto started = std::chrono::steady_clock::now();
    const auto choice = StateStoreKeyLookup(c.keyStore, entry).result(50ms);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 30s) << "the wait is bounded";
    EXPECT_FALSE(choice.fromKeyStore);
    EXPECT_FALSE(choice.formerKey.has_value());
    open(choice).write("LogInBloc", Json{{"user", "ADMIN"}});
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
  EncryptedFileStore(file, StateStoreKey::fromText(keptText)).write("LogInBloc", Json{{"user", "SCHULZ"}});
  test_support::ScopedEnvironmentVariable malformed(std::string(StateStoreKey::environmentVariable), "short");
  const auto choice = StateStoreKeyLookup(keyStore, entry).result(1s);
  EXPECT_TRUE(choice.fromKeyStore);
  EXPECT_FALSE(choice.formerKey.has_value());
  EXPECT_EQ(open(choice).read("LogInBloc"), (Json{{"user", "SCHULZ"}}));
  // Without the key store the malformed fallback fails the start.
  EXPECT_THROW(StateStoreKeyLookup(nullptr, entry).result(1s), foundation::ArgumentError);
}

// The key store's answer changes (a reset keyring, another desktop): the file written under the earlier
// key is set aside byte for byte, the run starts from the initial states, and the records come back as soon
// as the key store answers with that key again.
TEST_F(StateStoreKeyLookupTest, RecordsUnderAnEarlierKeyStoreKeyAreSetAsideAndTakenBack) {
  auto keyStore = std::make_shared<FakeKeyStore>();
  open(StateStoreKeyLookup(keyStore, entry).result(1s)).write("LogInBloc", Json{{"user", "MEIER"}});
  const std::string keyA = *keyStore->secret(entry);
  const std::string run1 = bytesOf(file);

  // (a) The key store answers "missing": a new key, the initial states, run 1's file kept aside.
  keyStore->secrets.clear();
  fs::path aside;
  {
    auto store = open(StateStoreKeyLookup(keyStore, entry).result(1s));
    EXPECT_NE(*keyStore->secret(entry), keyA);
    EXPECT_EQ(store.read("LogInBloc"), std::nullopt);
    ASSERT_TRUE(store.setAsideTo().has_value());
    aside = *store.setAsideTo();
    store.write("LogInBloc", Json{{"user", "SCHULZ"}});
  }
  EXPECT_EQ(bytesOf(aside), run1);

  // (b) The key store answers A again: run 1's records are back, under A, and run 2's file is aside.
  keyStore->secrets[entry] = keyA;
  {
    auto store = open(StateStoreKeyLookup(keyStore, entry).result(1s));
    EXPECT_EQ(store.read("LogInBloc"), (Json{{"user", "MEIER"}}));
    EXPECT_EQ(store.takenBackFrom(), aside);
    EXPECT_TRUE(store.setAsideTo().has_value());
  }
  EXPECT_FALSE(fs::exists(aside));
  EXPECT_TRUE(opensWith(keyA.c_str()));
  EXPECT_EQ(EncryptedFileStore::setAsideFiles(file).size(), 1u) << "run 2's file";
}

// (c) A key store that does not answer in time: that run sets the file aside and saves under the fallback
// key; a later run whose key store answers takes the set-aside records back where they are the newer,
// and else moves the fallback run's records to its key.
TEST_F(StateStoreKeyLookupTest, AfterAKeyStoreThatDidNotAnswerTheNewerRecordsWin) {
  for (const bool asideIsNewer : {true, false}) {
    SCOPED_TRACE(asideIsNewer ? "the set-aside file is the newer" : "the fallback run's file is the newer");
    fs::remove_all(file.parent_path());
    fs::create_directories(file.parent_path());
    auto keyStore = std::make_shared<FakeKeyStore>();
    keyStore->secrets[entry] = keptText;
    open(StateStoreKeyLookup(keyStore, entry).result(1s)).write("LogInBloc", Json{{"user", "MEIER"}});

    keyStore->behaviour = FakeKeyStore::Behaviour::silent;
    fs::path aside;
    {
      auto store = open(StateStoreKeyLookup(keyStore, entry).result(20ms));
      EXPECT_EQ(store.read("LogInBloc"), std::nullopt);
      ASSERT_TRUE(store.setAsideTo().has_value());
      aside = *store.setAsideTo();
      store.write("LogInBloc", Json{{"user", "FALLBACK"}});
    }
    EXPECT_TRUE(opensWith(fallbackText)) << "that run saved under the fallback key";
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(aside, now - (asideIsNewer ? 1h : 2h));
    fs::last_write_time(file, now - (asideIsNewer ? 2h : 1h));

    keyStore->behaviour = FakeKeyStore::Behaviour::answers;
    {
      auto store = open(StateStoreKeyLookup(keyStore, entry).result(1s));
      EXPECT_EQ(store.read("LogInBloc"), (Json{{"user", asideIsNewer ? "MEIER" : "FALLBACK"}}));
    }
    EXPECT_TRUE(opensWith(keptText));
    EXPECT_EQ(fs::exists(aside), !asideIsNewer) << "the older file stays aside";
  }
}

// (d) A damaged file under the fallback key, and under WD_STATE_STORE_KEY, is set aside and the next
// change is saved.
TEST_F(StateStoreKeyLookupTest, ADamagedFileIsSetAsideInEveryFallbackMode) {
  struct Case {
    const char* name;
    std::shared_ptr<FakeKeyStore> keyStore;
  };
  const std::vector<Case> cases = {
      {"WD_STATE_STORE_KEY", nullptr},
      {"key store silent", std::make_shared<FakeKeyStore>(FakeKeyStore::Behaviour::silent)},
  };
  for (const auto& c : cases) {
    for (const std::string& damage : {std::string(), std::string("WDSTATE1 cut"), std::string(200, '\x5a')}) {
      SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(damage.size()) + " bytes");
      fs::remove_all(file.parent_path());
      fs::create_directories(file.parent_path());
      { std::ofstream(file, std::ios::binary) << damage; }
      {
        auto store = open(StateStoreKeyLookup(c.keyStore, entry).result(20ms));
        ASSERT_TRUE(store.setAsideTo().has_value());
        EXPECT_EQ(bytesOf(*store.setAsideTo()), damage);
        store.write("LogInBloc", Json{{"user", "ADMIN"}});
      }
      EXPECT_EQ(open(StateStoreKeyLookup(c.keyStore, entry).result(20ms)).read("LogInBloc"),
                (Json{{"user", "ADMIN"}}));
    }
  }
}

}  // namespace
