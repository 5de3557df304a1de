#pragma once
// A key store in memory, for tests: answers at once, or not at all, or as unavailable; counts the writes
// and keeps what was written.

#include <map>
#include <optional>
#include <string>

#include "foundation/key_store.h"

namespace test_support {

class FakeKeyStore : public foundation::KeyStore {
 public:
  enum class Behaviour {
    answers,      // reads and writes succeed
    unavailable,  // every call fails as if no key store were there
    silent,       // no call is ever answered
    refusesWrites,
  };

  explicit FakeKeyStore(Behaviour behaviour = Behaviour::answers) : behaviour(behaviour) {}

  void readSecret(const std::string& name, std::function<void(Answer)> done) override;
  void writeSecret(const std::string& name, const std::string& secret, std::function<void(Answer)> done) override;

  std::optional<std::string> secret(const std::string& name) const;

  Behaviour behaviour;
  std::map<std::string, std::string> secrets;
  int writes = 0;
};

}  // namespace test_support
