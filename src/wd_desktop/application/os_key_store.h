#pragma once
// The operating system's key store through QtKeychain: Windows Credential Manager, the Secret Service
// (libsecret) or KWallet on Linux, the Keychain on macOS. Secrets are kept under the service name.

#include <string>

#include "foundation/key_store.h"

namespace wd_desktop {

class OsKeyStore : public foundation::KeyStore {
 public:
  explicit OsKeyStore(std::string service);

  void readSecret(const std::string& name, std::function<void(Answer)> done) override;
  void writeSecret(const std::string& name, const std::string& secret, std::function<void(Answer)> done) override;

 private:
  std::string _service;
};

}  // namespace wd_desktop
