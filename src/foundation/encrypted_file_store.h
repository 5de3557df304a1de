#pragma once
// The state store on disk: one file per key, encrypted with AES-256-GCM.
//
// File layout: "WDSTATE1", a 12-byte nonce (fresh for every write), the encrypted JSON object of all
// records (key -> record), the 16-byte tag. A write goes to a temporary file of its own beside the store
// (a unique name), which is flushed to disk and then renamed over the store, so the file always holds the
// old or the new records: the last complete write wins.
//
// A store reads and writes only its own file; its name carries a fingerprint of its key (keyFile), so a
// run under one key never changes another key's file, and nothing depends on file times. A key without a
// file takes its first records from the first migration source that opens; the sources stay as they are.
// A file that does not open with its key (empty, cut short, other bytes) is moved aside as
// "<file>.damaged-<n>", n one above the highest there, and the store starts empty and saves; at most three
// such copies are kept, the lowest numbers go first.
//
// With a write delay, the changes made within the delay (zero: within one turn of the event loop) reach
// the file in one such write; flush() writes what is pending at once, and the program calls it before it
// ends. Without one, every change is written at once.

#include <array>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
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
  // 16 hex digits that name the key's file and reveal nothing of the key: the start of an HMAC-SHA256 of a
  // fixed text under the key.
  std::string fingerprint() const;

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

// A file a key without a file of its own may take its first records from, and the key it opens with.
struct StateStoreSource {
  std::filesystem::path file;
  StateStoreKey key;
};

struct EncryptedFileStoreOptions {
  // Changes are gathered this long (zero: until the event loop's next turn) and then written in one go;
  // absent: every change is written at once. A delay needs a running Qt event loop.
  std::optional<std::chrono::milliseconds> writeDelay;
  // While the store's file has never existed (neither it nor a damaged copy is there), its first records
  // come from the first of these that opens; they are then written under the store's key.
  std::vector<StateStoreSource> migrateFrom;
  // How many damaged copies of the file are kept beside it.
  std::size_t keptDamagedFiles = 3;
  // Called in every write once the temporary file holds the new records, before it replaces the file.
  std::function<void()> beforeReplace;
};

class EncryptedFileStore : public StateStore {
 public:
  // Opens the store file, which need not exist yet, and never blocks on it. Anything that is not a
  // readable regular file (a directory, a FIFO, no read permission) opens as an empty store and is left
  // untouched: the cause is logged once and this run's records stay in memory. A file that does not open
  // with the key is moved aside (logged once with its new place) and the store starts empty; where it
  // cannot be moved, it is left as it is and the records stay in memory. A file that decrypts but holds no
  // records opens too: reading a key then fails until that key is written again, and the next write
  // replaces the file. Temporary files of the store's own earlier writes are removed: a file has one writer.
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
  // Where the file found at open went when it did not open with the key.
  const std::optional<std::filesystem::path>& damagedTo() const { return _damagedTo; }
  // The migration source whose records this store started from.
  const std::optional<std::filesystem::path>& migratedFrom() const { return _migratedFrom; }

  // The records of a store file read with the key; nothing when it is missing, cannot be read, does not
  // open with the key or holds no JSON object. The file is left as it is.
  static std::optional<Json> recordsOf(const std::filesystem::path& file, const StateStoreKey& key);
  // The file of the key beside `base` (the single file of earlier versions): base's name with "-" and the
  // key's fingerprint before its extension, "state_store-0123456789abcdef.wdstate".
  static std::filesystem::path keyFile(const std::filesystem::path& base, const StateStoreKey& key);
  // Where a key's file takes its first records from: base and its set-aside files under the key, then the
  // former key's file, then base and its set-aside files under the former key (set-aside files the one set
  // aside last first).
  static std::vector<StateStoreSource> migrationSources(const std::filesystem::path& base, const StateStoreKey& key,
                                                        const std::optional<StateStoreKey>& formerKey);
  // The damaged copies of a store file, the lowest number first.
  static std::vector<std::filesystem::path> damagedFiles(const std::filesystem::path& file);
  // The temporary files of a store file's writes that were not renamed (a writer ended mid-write).
  static std::vector<std::filesystem::path> temporaryFiles(const std::filesystem::path& file);

 private:
  void _schedule();
  void _writeFile();
  bool _moveDamagedFile(std::size_t keep);

  std::filesystem::path _file;
  StateStoreKey _key;
  std::optional<std::chrono::milliseconds> _writeDelay;
  std::function<void()> _beforeReplace;
  std::unique_ptr<Json> _records;          // JSON object: key -> record
  std::optional<std::string> _unreadable;  // why the file's records could not be read
  std::set<std::string, std::less<>> _writtenSinceOpen;
  bool _keepFile = false;  // never replace the file in this run
  std::optional<std::filesystem::path> _damagedTo;
  std::optional<std::filesystem::path> _migratedFrom;
  bool _pending = false;
  bool _scheduled = false;
  bool _failureLogged = false;
  std::size_t _fileReplacements = 0;
  std::shared_ptr<int> _life = std::make_shared<int>(0);  // scheduled writes end with the store
};

// The store of the key among the files beside `base` (see EncryptedFileStore::keyFile and migrationSources).
std::unique_ptr<EncryptedFileStore> openKeyStateStore(const std::filesystem::path& base, const StateStoreKey& key,
                                                      const std::optional<StateStoreKey>& formerKey,
                                                      EncryptedFileStoreOptions options = {});

}  // namespace foundation
