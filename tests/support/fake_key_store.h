#pragma once
// A key store in memory, for tests: answers at once (or reads and writes each after a delay, from the event
// loop), or not at all, or as unavailable; counts the writes and keeps what was written.

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <QObject>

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
  // Set: reads are answered this long after they are asked, from the event loop (like a key store that
  // waits for its unlock prompt); `beforeAnswer` runs just before.
  std::optional<std::chrono::milliseconds> answerDelay;
  std::function<void()> beforeAnswer;
  // Set: writes are answered this long after they are asked, from the event loop (like a keyring that
  // stores over D-Bus); dropped when the key store ends first.
  std::optional<std::chrono::milliseconds> writeDelay;

 private:
  void _answer(const std::string& name, std::function<void(Answer)> done);
  void _write(const std::string& name, const std::string& secret, std::function<void(Answer)> done);

  // The context of delayed answers: they are dropped when the key store ends.
  std::unique_ptr<QObject> _delayed = std::make_unique<QObject>();
};

}  // namespace test_support
