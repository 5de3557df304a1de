#pragma once
// The state store on disk: every record in one file, encrypted with AES-256-GCM.
//
// File layout: "WDSTATE1", a 12-byte nonce (fresh for every write), the encrypted JSON object of all
// records (key -> record), the 16-byte tag. A write goes to a temporary file of its own beside the store
// (a unique name), which is flushed to disk and then renamed over the store, so the file always holds the
// old or the new records, also with two writers: the last complete write wins.
//
// A file is only ever replaced when it opens with the store's key or the former key. A file that opens
// with neither (another key store's key, damage) is renamed aside before anything is written: "<file>" +
// ".set-aside-" + the UTC time it was set aside. A set-aside file that opens with one of the two keys and
// was written later than the store's file is taken back: its records become the store's, the file it
// replaces is set aside in turn, and the set-aside copy goes once the records are written under the
// store's key. The last few set-aside files are kept; older ones are removed.
//
// With a write delay, the changes made within the delay (zero: within one turn of the event loop) reach
// the file in one such write; flush() writes what is pending at once, and the program calls it before it
// ends. Without one, every change is written at once.

#include <array>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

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
  // A new key of 32 letters and digits from a cryptographic random source; its text is written to
  // `text`, which the caller keeps in the key store and wipes.
  static StateStoreKey random(std::string& text);

  StateStoreKey(const StateStoreKey& other) = default;
  StateStoreKey& operator=(const StateStoreKey& other) = default;
  ~StateStoreKey();

  const unsigned char* data() const { return _bytes.data(); }

 private:
  StateStoreKey() = default;
  std::array<unsigned char, length> _bytes{};
};

// Sets up the store's cipher and random source on a thread of its own while it lives (joined when it ends),
// so that the program's start does not wait for the crypto library's set-up; a store read or written meanwhile
// waits for it inside the library.
class CipherWarmUp {
 public:
  CipherWarmUp();
  ~CipherWarmUp();
  CipherWarmUp(const CipherWarmUp&) = delete;
  CipherWarmUp& operator=(const CipherWarmUp&) = delete;

 private:
  std::thread _thread;
};

struct EncryptedFileStoreOptions {
  // Changes are gathered this long (zero: until the event loop's next turn) and then written in one go;
  // absent: every change is written at once. A delay needs a running Qt event loop.
  std::optional<std::chrono::milliseconds> writeDelay;
  // A key the file may still be encrypted with: such a file is read with it and rewritten under the
  // store's key.
  std::optional<StateStoreKey> formerKey;
  // How many set-aside files are kept beside the store; the oldest go first.
  std::size_t keptSetAsideFiles = 3;
};

class EncryptedFileStore : public StateStore {
 public:
  // Opens the store file, which need not exist yet, and never blocks on it. Anything that is not a
  // readable regular file (a directory, a FIFO, no read permission) opens as an empty store and is left
  // untouched: the cause is logged once and this run's records stay in memory. A file that opens with
  // neither key is set aside (logged once with its new place) and the store starts empty; a newer
  // set-aside file that opens is taken back. A file that decrypts but holds no records opens too: reading
  // a key then fails until that key is written again, and the next write replaces the file.
  EncryptedFileStore(std::filesystem::path file, StateStoreKey key, EncryptedFileStoreOptions options = {});
  // Writes what is pending (failures are logged).
  ~EncryptedFileStore() override;
  EncryptedFileStore(const EncryptedFileStore&) = delete;
  EncryptedFileStore& operator=(const EncryptedFileStore&) = delete;

  std::optional<Json> read(std::string_view key) override;
  // Without a write delay: throws Exception when the file cannot be written; the record is still kept for
  // this run. With one, the write happens later and a failure is logged once (until a write succeeds).
  void write(std::string_view key, const Json& record) override;
  // Writes the pending changes now, in one write. Throws Exception when the file cannot be written.
  void flush();
  bool hasPendingChanges() const { return _pending; }

  const std::filesystem::path& file() const { return _file; }
  // How often this store has replaced its file.
  std::size_t fileReplacements() const { return _fileReplacements; }
  // Where the file found at open went when it did not open (or lost to a newer set-aside file).
  const std::optional<std::filesystem::path>& setAsideTo() const { return _setAsideTo; }
  // The set-aside file whose records this store took back; it is removed after the store's next write.
  const std::optional<std::filesystem::path>& takenBackFrom() const { return _takenBackFrom; }

  // The set-aside files of a store file, the one set aside first first.
  static std::vector<std::filesystem::path> setAsideFiles(const std::filesystem::path& file);
  // The temporary files of a store file's writes that were not renamed (a writer ended mid-write).
  static std::vector<std::filesystem::path> temporaryFiles(const std::filesystem::path& file);

 private:
  void _schedule();
  void _writeFile();
  bool _setAside(std::string_view why);
  void _removeOldSetAsideFiles(std::size_t keep);

  std::filesystem::path _file;
  StateStoreKey _key;
  std::optional<std::chrono::milliseconds> _writeDelay;
  std::unique_ptr<Json> _records;          // JSON object: key -> record
  std::optional<std::string> _unreadable;  // why the file's records could not be read
  std::set<std::string, std::less<>> _writtenSinceOpen;
  bool _keepFile = false;  // never replace the file in this run
  std::optional<std::filesystem::path> _setAsideTo;
  std::optional<std::filesystem::path> _takenBackFrom;
  bool _removeTakenBack = false;  // at the next successful write
  bool _pending = false;
  bool _scheduled = false;
  bool _failureLogged = false;
  std::size_t _fileReplacements = 0;
  std::shared_ptr<int> _life = std::make_shared<int>(0);  // scheduled writes end with the store
};

}  // namespace foundation
