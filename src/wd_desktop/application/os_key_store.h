#pragma once
// The operating system's key store through QtKeychain: Windows Credential Manager, the Secret Service
// (libsecret) or KWallet on Linux, the Keychain on macOS. Secrets are kept under the service name.
//
// The key store's jobs run on a thread of their own (one per application object, ended with it), so that
// its set-up (a D-Bus connection, a session with the Secret Service) goes on while the asking thread builds
// the window; answers come back through the event loop of the thread that asked.

#include <memory>
#include <string>

#include <QObject>

#include "foundation/key_store.h"

namespace wd_desktop {

class OsKeyStore : public foundation::KeyStore {
 public:
  explicit OsKeyStore(std::string service);
  ~OsKeyStore() override;
  OsKeyStore(const OsKeyStore&) = delete;
  OsKeyStore& operator=(const OsKeyStore&) = delete;

  void readSecret(const std::string& name, std::function<void(Answer)> done) override;
  void writeSecret(const std::string& name, const std::string& secret, std::function<void(Answer)> done) override;

 private:
  std::string _service;
  std::unique_ptr<QObject> _answers;  // answers are delivered in its thread; none after it ends
};

}  // namespace wd_desktop
