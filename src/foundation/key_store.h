#pragma once
// The operating system's key store (Credential Manager, Secret Service or KWallet, Keychain), or a
// stand-in. Answers come through callbacks on the event loop, possibly late or never; a caller bounds
// its wait.

#include <functional>
#include <string>

namespace foundation {

class KeyStore {
 public:
  enum class Outcome {
    found,        // the secret is there
    missing,      // the key store answered: no secret under that name
    unavailable,  // no key store, or it refused or failed
  };
  struct Answer {
    Outcome outcome = Outcome::unavailable;
    std::string secret;   // with found; the receiver wipes it
    std::string problem;  // with unavailable: why, without any secret
  };

  virtual ~KeyStore() = default;
  // The secret kept under the name. `done` is called at most once.
  virtual void readSecret(const std::string& name, std::function<void(Answer)> done) = 0;
  // Keeps the secret under the name; `done` gets found when it is kept, else unavailable with the
  // problem. `done` is called at most once.
  virtual void writeSecret(const std::string& name, const std::string& secret,
                           std::function<void(Answer)> done) = 0;
};

}  // namespace foundation
