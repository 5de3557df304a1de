/*
 * Reads and writes are answered from the `secrets` map, either at once or, when a delay is set,
 * from a single-shot timer whose context `_delayed` is owned by the store, so pending answers are
 * dropped when it ends. Both paths end in `_answer` or `_write`, which pick the outcome from
 * `behaviour`: silent never calls `done`, unavailable fails both, refusesWrites reads but fails
 * writes.
 */
#include "support/fake_key_store.h"

#include <QTimer>

namespace test_support {

void FakeKeyStore::readSecret(const std::string& name, std::function<void(Answer)> done) {
  if (answerDelay) {
    // `name` and `done` are moved into the lambda by value, so the caller's arguments need not
    // outlive the delay.
    QTimer::singleShot(*answerDelay, _delayed.get(), [this, name, done = std::move(done)]() mutable {
      if (beforeAnswer) beforeAnswer();
      // The answer may release the last owner of this key store: nothing of it is touched afterwards.
      _answer(name, std::move(done));
    });
    return;
  }
  _answer(name, std::move(done));
}

void FakeKeyStore::_answer(const std::string& name, std::function<void(Answer)> done) {
  switch (behaviour) {
    // `done` is never called here, so a caller waiting on it waits forever.
    case Behaviour::silent: return;
    case Behaviour::unavailable: done({.outcome = Outcome::unavailable, .problem = "fake: no key store"}); return;
    case Behaviour::answers:
    case Behaviour::refusesWrites: {
      const auto found = secrets.find(name);
      if (found == secrets.end()) {
        // A missing name is a normal answer, not a failure: outcome missing with no secret.
        done({.outcome = Outcome::missing});
      } else {
        done({.outcome = Outcome::found, .secret = found->second});
      }
      return;
    }
  }
}

void FakeKeyStore::writeSecret(const std::string& name, const std::string& secret, std::function<void(Answer)> done) {
  // Counted before `behaviour` is checked, so refused, silent and still-delayed writes all count.
  ++writes;
  if (writeDelay) {
    QTimer::singleShot(*writeDelay, _delayed.get(), [this, name, secret, done = std::move(done)]() mutable {
      // The answer may release the last owner of this key store: nothing of it is touched afterwards.
      _write(name, secret, std::move(done));
    });
    return;
  }
  _write(name, secret, std::move(done));
}

void FakeKeyStore::_write(const std::string& name, const std::string& secret, std::function<void(Answer)> done) {
  switch (behaviour) {
    case Behaviour::silent: return;
    case Behaviour::unavailable:
    case Behaviour::refusesWrites: done({.outcome = Outcome::unavailable, .problem = "fake: write refused"}); return;
    case Behaviour::answers:
      secrets[name] = secret;
      // A successful write answers found but carries no secret back.
      done({.outcome = Outcome::found});
      return;
  }
}

std::optional<std::string> FakeKeyStore::secret(const std::string& name) const {
  const auto found = secrets.find(name);
  if (found == secrets.end()) return std::nullopt;
  return found->second;
}

}  // namespace test_support
