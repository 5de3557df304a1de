#pragma once
// Chooses the state store's key. The key lives in the OS key store under a name: on first start a new
// random key is made and kept there. Without a key store, or when it fails or does not answer in time,
// the fallback key is used: the WD_STATE_STORE_KEY environment variable or the build setting.

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "foundation/encrypted_file_store.h"
#include "foundation/key_store.h"

namespace foundation {

struct StateStoreKeyChoice {
  StateStoreKey key;
  // The fallback key, with the key store's key: a key store key without a file of its own takes its first
  // records from the fallback key's file (openKeyStateStore).
  std::optional<StateStoreKey> formerKey;
  bool fromKeyStore = false;
};

class StateStoreKeyLookup {
 public:
  // Starts asking the key store under the name; without a key store nothing is asked. The lookup keeps the
  // key store until the choice is made, so its answers (the read and, on first start, the write of the new
  // key) come even when nothing else owns it.
  StateStoreKeyLookup(std::shared_ptr<KeyStore> keyStore, std::string name);
  ~StateStoreKeyLookup();
  StateStoreKeyLookup(const StateStoreKeyLookup&) = delete;
  StateStoreKeyLookup& operator=(const StateStoreKeyLookup&) = delete;

  // Waits for the key store's answer at most `longest` (on a nested event loop); true once it is there
  // (at once when no key store is asked).
  bool waitForAnswer(std::chrono::milliseconds longest);
  // Waits for the key store at most `bound` longer (on a nested event loop), then chooses; a late answer
  // is ignored. Throws ArgumentError when the fallback key is needed and is no valid key text.
  StateStoreKeyChoice result(std::chrono::milliseconds bound);

  struct Lookup;

 private:
  std::shared_ptr<Lookup> _lookup;
};

}  // namespace foundation
