#include "foundation/state_store_key_lookup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <QTemporaryDir>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "support/fake_key_store.h"
#include "support/scoped_environment.h"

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

class StateStoreKeyLookupTest : public ::testing::Test {
 protected:
  EncryptedFileStore open(const foundation::StateStoreKeyChoice& choice) {
    return EncryptedFileStore(file, choice.key,
                              EncryptedFileStoreOptions{.formerKey = choice.formerKey,
                                                        .keepUndecryptableFile = choice.keepUndecryptableFile});
  }
  bool opensWith(const char* keyText) {
    try {
      EncryptedFileStore(file, StateStoreKey::fromText(keyText)).read("LogInBloc");
      return true;
    } catch (const foundation::Exception&) {
      return false;
    }
  }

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

// Without a key store answer the fallback key is used; a store that does not open with it is kept.
TEST_F(StateStoreKeyLookupTest, WithoutAKeyStoreTheFallbackKeyIsUsed) {
  struct Case {
    const char* name;
    std::shared_ptr<FakeKeyStore> keyStore;
    bool keepsUndecryptable;
  };
  auto invalid = std::make_shared<FakeKeyStore>();
  invalid->secrets[entry] = "short";
  const std::vector<Case> cases = {
      {"no key store asked", nullptr, false},
      {"unavailable", std::make_shared<FakeKeyStore>(FakeKeyStore::Behaviour::unavailable), true},
      {"never answers", std::make_shared<FakeKeyStore>(FakeKeyStore::Behaviour::silent), true},
      {"refuses the new key", std::make_shared<FakeKeyStore>(FakeKeyStore::Behaviour::refusesWrites), true},
      {"holds no valid key", invalid, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(file);
    const auto started = std::chrono::steady_clock::now();
    const auto choice = StateStoreKeyLookup(c.keyStore, entry).result(50ms);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 30s) << "the wait is bounded";
    EXPECT_FALSE(choice.fromKeyStore);
    EXPECT_EQ(choice.keepUndecryptableFile, c.keepsUndecryptable);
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

}  // namespace
