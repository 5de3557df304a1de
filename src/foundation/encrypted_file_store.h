#pragma once
// The state store on disk: every record in one file, encrypted with AES-256-GCM.
//
// File layout: "WDSTATE1", a 12-byte nonce (fresh for every write), the encrypted JSON object of all
// records (key -> record), the 16-byte tag. A write goes to a temporary file beside the store, which is
// flushed to disk and then renamed over the store, so the file always holds the old or the new records.

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "foundation/state_store.h"

namespace foundation {

// The store's 32-byte key: the character codes of a text of 32 letters or digits. It has no text form
// and is wiped when it ends.
class StateStoreKey {
 public:
  static constexpr std::size_t length = 32;
  // Overrides the build setting when set.
  static constexpr std::string_view environmentVariable = "WD_STATE_STORE_KEY";

  // Throws ArgumentError (which never shows the text) unless the text is 32 ASCII letters or digits.
  static StateStoreKey fromText(std::string_view text);
  // The environment variable when it is set, else the build setting.
  static StateStoreKey fromBuildSettings();

  StateStoreKey(const StateStoreKey& other) = default;
  StateStoreKey& operator=(const StateStoreKey& other) = default;
  ~StateStoreKey();

  const unsigned char* data() const { return _bytes.data(); }

 private:
  StateStoreKey() = default;
  std::array<unsigned char, length> _bytes{};
};

class EncryptedFileStore : public StateStore {
 public:
  // Opens the store file, which need not exist yet. Throws Exception when an existing file cannot be
  // read. A file that cannot be decrypted or parsed opens too: reading a key then fails until that key
  // is written again, and the next write replaces the file.
  EncryptedFileStore(std::filesystem::path file, StateStoreKey key);
  ~EncryptedFileStore() override;
  EncryptedFileStore(const EncryptedFileStore&) = delete;
  EncryptedFileStore& operator=(const EncryptedFileStore&) = delete;

  std::optional<Json> read(std::string_view key) override;
  // Throws Exception when the file cannot be written; the record is still kept for this run.
  void write(std::string_view key, const Json& record) override;

  const std::filesystem::path& file() const { return _file; }
  // The temporary file a write goes through.
  std::filesystem::path temporaryFile() const;

 private:
  std::filesystem::path _file;
  StateStoreKey _key;
  std::unique_ptr<Json> _records;          // JSON object: key -> record
  std::optional<std::string> _unreadable;  // why the file's records could not be read
  std::set<std::string, std::less<>> _writtenSinceOpen;
};

}  // namespace foundation
