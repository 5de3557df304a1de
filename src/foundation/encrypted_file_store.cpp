/*
 * Keeps a JSON object of records in one file encrypted with AES-256-GCM under a key of 32 letters
 * or digits. A file is the magic bytes, a random nonce, the ciphertext and the tag, with the magic
 * also authenticated. The constructor reads and decrypts the file, or fills a missing file from
 * migration sources, or moves a file that does not decrypt aside as a numbered damaged copy.
 * Writes change the records in memory and mark them pending; flush() writes the whole object to a
 * temporary file, syncs it and renames it over the store, either at once or after a Qt timer's
 * delay. Key files are named by a fingerprint of their key so that each key has its own file.
 */
#include "foundation/encrypted_file_store.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QTimer>
#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <nlohmann/json.hpp>

#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "foundation/build_settings.h"
#include "foundation/errors.h"
#include "foundation/json_value.h"
#include "foundation/logging.h"

namespace foundation {

namespace {

// The first bytes of every store file, and the additional data authenticated by the tag, so a file
// whose header was altered fails to decrypt.
constexpr std::string_view fileMagic = "WDSTATE1";
// A fresh random nonce of 12 bytes is written at the head of each file.
constexpr std::size_t nonceLength = 12;
// The authentication tag ends the file.
constexpr std::size_t tagLength = 16;

using Bytes = std::vector<unsigned char>;

// Plain text that is wiped when it ends.
struct WipedText {
  std::string text;
  ~WipedText() { OPENSSL_cleanse(text.data(), text.size()); }
};

// EVP_CIPHER_CTX_new can give null; startCipher reports that as failure instead of using it.
struct CipherContext {
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  ~CipherContext() { EVP_CIPHER_CTX_free(context); }
};

bool isLetterOrDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Sets up AES-256-GCM with the key and nonce and feeds the file magic as additional data.
bool startCipher(const CipherContext& cipher, const StateStoreKey& key, const unsigned char* nonce,
                 bool encrypt) {
  const int direction = encrypt ? 1 : 0;
  int length = 0;
  // The order is required: cipher and direction first, then the nonce length, and only then key
  // and nonce; an update with a null output then supplies the additional data before any text.
  return cipher.context != nullptr &&
         EVP_CipherInit_ex(cipher.context, EVP_aes_256_gcm(), nullptr, nullptr, nullptr, direction) == 1 &&
         EVP_CIPHER_CTX_ctrl(cipher.context, EVP_CTRL_GCM_SET_IVLEN, nonceLength, nullptr) == 1 &&
         EVP_CipherInit_ex(cipher.context, nullptr, nullptr, key.data(), nonce, direction) == 1 &&
         EVP_CipherUpdate(cipher.context, nullptr, &length,
                          reinterpret_cast<const unsigned char*>(fileMagic.data()),
                          static_cast<int>(fileMagic.size())) == 1;
}

// GCM produces as many bytes as it takes, so a text of n bytes gives a file of fileMagic.size() +
// 12 + n + 16 bytes.
Bytes encrypt(const std::string& plain, const StateStoreKey& key) {
  Bytes out(fileMagic.begin(), fileMagic.end());
  unsigned char nonce[nonceLength];
  if (RAND_bytes(nonce, sizeof nonce) != 1) throw Exception("state store: no random nonce available");
  out.insert(out.end(), nonce, nonce + nonceLength);

  const std::size_t headerLength = out.size();
  // Sized up front so that the cipher writes straight into the vector and the tag lands right
  // after the ciphertext.
  out.resize(headerLength + plain.size() + tagLength);
  unsigned char* body = out.data() + headerLength;
  CipherContext cipher;
  int length = 0;
  int finalLength = 0;
  const bool ok =
      startCipher(cipher, key, nonce, true) &&
      EVP_EncryptUpdate(cipher.context, body, &length, reinterpret_cast<const unsigned char*>(plain.data()),
                        static_cast<int>(plain.size())) == 1 &&
      EVP_EncryptFinal_ex(cipher.context, body + length, &finalLength) == 1 &&
      static_cast<std::size_t>(length + finalLength) == plain.size() &&
      EVP_CIPHER_CTX_ctrl(cipher.context, EVP_CTRL_GCM_GET_TAG, tagLength, body + plain.size()) == 1;
  if (!ok) throw Exception("state store: encryption failed");
  return out;
}

// Nothing when the bytes are no store file or do not decrypt with this key.
std::optional<WipedText> decrypt(const Bytes& file, const StateStoreKey& key) {
  // Shorter than header and tag together: no store file.
  if (file.size() < fileMagic.size() + nonceLength + tagLength) return std::nullopt;
  if (!std::equal(fileMagic.begin(), fileMagic.end(), file.begin())) return std::nullopt;
  const unsigned char* nonce = file.data() + fileMagic.size();
  const unsigned char* body = nonce + nonceLength;
  const std::size_t bodyLength = file.size() - fileMagic.size() - nonceLength - tagLength;
  // The tag is copied out of the const file because the control call takes a mutable pointer.
  Bytes tag(body + bodyLength, body + bodyLength + tagLength);

  // The buffer is wiped when it ends on every path, so text decrypted before a tag mismatch does
  // not stay in memory.
  WipedText plain;
  plain.text.resize(bodyLength);
  auto* out = reinterpret_cast<unsigned char*>(plain.text.data());
  CipherContext cipher;
  int length = 0;
  int finalLength = 0;
  const bool ok = startCipher(cipher, key, nonce, false) &&
                  EVP_DecryptUpdate(cipher.context, out, &length, body, static_cast<int>(bodyLength)) == 1 &&
                  EVP_CIPHER_CTX_ctrl(cipher.context, EVP_CTRL_GCM_SET_TAG, tagLength, tag.data()) == 1 &&
                  EVP_DecryptFinal_ex(cipher.context, out + length, &finalLength) == 1;
  if (!ok) return std::nullopt;
  return plain;
}

[[noreturn]] void failWrite(const std::filesystem::path& path, int error) {
  throw Exception("state store: cannot write " + path.string() + ": " + std::strerror(error));
}

// Companion files are named as the store's file name, then one of these markers, then a suffix.
constexpr std::string_view temporaryMarker = ".tmp-";
constexpr std::string_view damagedMarker = ".damaged-";
// The earlier versions' single file set aside files that did not open beside it under this marker.
constexpr std::string_view setAsideMarker = ".set-aside-";
// The fixed text whose HMAC under a key is the key's fingerprint.
constexpr std::string_view fingerprintText = "wd_desktop state store file";

// Writes the bytes to a new temporary file of its own beside `file` and flushes them to disk; returns its
// path. A file left by a failed write is removed.
std::filesystem::path writeTemporaryFile(const std::filesystem::path& file, const Bytes& bytes) {
#ifdef _WIN32
  int fd = -1;
  std::filesystem::path path;
  // _O_EXCL makes an existing name fail with EEXIST; another random name is tried, and after 100
  // collisions the write gives up.
  for (int attempt = 0; fd < 0; ++attempt) {
    unsigned char random[6];
    if (RAND_bytes(random, sizeof random) != 1) throw Exception("state store: no random name available");
    std::string suffix;
    for (unsigned char byte : random) suffix += "0123456789abcdef"[byte % 16];
    path = file;
    path += std::string(temporaryMarker) + suffix;
    fd = _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0 && (errno != EEXIST || attempt == 100)) failWrite(path, errno);
  }
  // failWrite never returns, so each call of fail ends the write after closing and removing the
  // file.
  const auto fail = [&](int error) {
    _close(fd);
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    failWrite(path, error);
  };
  std::size_t done = 0;
  while (done < bytes.size()) {
    // _write may write less than asked; the loop continues from where it stopped.
    const int n = _write(fd, bytes.data() + done, static_cast<unsigned>(bytes.size() - done));
    if (n < 0) fail(errno);
    done += static_cast<std::size_t>(n);
  }
  if (_commit(fd) != 0) fail(errno);
  // After a failed close the descriptor is not closed again, only the file removed.
  if (_close(fd) != 0) {
    const int error = errno;
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    failWrite(path, error);
  }
  return path;
#else
  std::string name = file.string();
  name += temporaryMarker;
  name += "XXXXXX";
  // mkostemp replaces the six X with a unique suffix and creates the file exclusively.
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);  // mode 0600
  if (fd < 0) failWrite(name, errno);
  const auto fail = [&](int error) {
    ::close(fd);
    ::unlink(name.c_str());
    failWrite(name, error);
  };
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      // A write interrupted by a signal is retried.
      if (errno == EINTR) continue;
      fail(errno);
    }
    done += static_cast<std::size_t>(n);
  }
  // The data must be on disk before the rename, or a crash could leave the store's name on an
  // empty or partial file.
  if (::fsync(fd) != 0) fail(errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(name.c_str());
    failWrite(name, error);
  }
  return name;
#endif
}

// Makes the rename itself durable.
void syncDirectory([[maybe_unused]] const std::filesystem::path& directory) {
#ifndef _WIN32
  // A folder without a parent part is the current one; a failure here is ignored and the rename
  // stays as it is.
  const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
#endif
}

enum class FileRead { missing, read, unreadable };

// Reads the whole file when it is a readable regular file; anything else is never opened for reading in
// a way that could block (a FIFO), and `cause` says why it was not read.
FileRead readRegularFile(const std::filesystem::path& path, Bytes& bytes, std::string& cause) {
#ifdef _WIN32
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found) return FileRead::missing;
  if (error) {
    cause = error.message();
    return FileRead::unreadable;
  }
  if (!std::filesystem::is_regular_file(status)) {
    cause = std::filesystem::is_directory(status) ? "it is a directory" : "it is no regular file";
    return FileRead::unreadable;
  }
  const auto size = std::filesystem::file_size(path, error);
  std::ifstream in(path, std::ios::binary);
  // A size that cannot be read leaves an empty buffer, and the check below reports it as
  // unreadable.
  bytes.resize(error ? 0 : size);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (error || !in || static_cast<std::size_t>(in.gcount()) != bytes.size()) {
    cause = "it cannot be read";
    return FileRead::unreadable;
  }
  return FileRead::read;
#else
  // O_NONBLOCK keeps an open of a FIFO without writer from waiting; it changes nothing for regular
  // files.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // ENOTDIR: a folder on the way is a file, so there is no store file to keep.
    if (errno == ENOENT || errno == ENOTDIR) return FileRead::missing;
    cause = std::strerror(errno);
    return FileRead::unreadable;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    // When fstat fails the zeroed info matches neither test and the cause reads as no regular
    // file.
    cause = S_ISDIR(info.st_mode) ? "it is a directory" : S_ISFIFO(info.st_mode) ? "it is a FIFO" : "it is no regular file";
    ::close(fd);
    return FileRead::unreadable;
  }
  bytes.clear();
  unsigned char block[64 * 1024];
  for (;;) {
    // Reads in 64 KiB blocks until end of file, retrying interrupted reads.
    const ssize_t n = ::read(fd, block, sizeof block);
    if (n < 0) {
      if (errno == EINTR) continue;
      cause = std::strerror(errno);
      ::close(fd);
      return FileRead::unreadable;
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), block, block + n);
  }
  ::close(fd);
  return FileRead::read;
#endif
}

// The records of a decrypted file; nothing when they are no JSON object.
std::optional<Json> parseRecords(const WipedText& plain) {
  try {
    Json records = parseJsonText(plain.text);
    // Valid JSON that is no object, such as an array, is refused as well.
    if (records.is_object()) return records;
  } catch (const std::exception&) {
    // Never the parser's message: it quotes the decrypted text.
  }
  return std::nullopt;
}

// The files beside `file` whose names are its name and then the marker.
std::vector<std::filesystem::path> filesWithMarker(const std::filesystem::path& file, std::string_view marker) {
  std::vector<std::filesystem::path> found;
  // A name must be longer than the prefix, so the store's own file and names without suffix are
  // never found.
  const std::string prefix = file.filename().string() + std::string(marker);
  // The folder's entries are listed in the form the file was given: bare names when it had no
  // folder part.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  std::error_code error;
  // An error while listing ends the loop, leaving the files found so far.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
        it->is_regular_file(error)) {
      found.push_back(file.has_parent_path() ? it->path() : it->path().filename());
    }
  }
  // This order compares characters; damagedFiles reorders by number.
  std::sort(found.begin(), found.end());
  return found;
}

// The sequence number of a damaged copy's name; nothing when the name has none.
std::optional<unsigned long long> damagedNumber(const std::filesystem::path& path, const std::filesystem::path& file) {
  const std::string name = path.filename().string();
  const std::size_t start = file.filename().string().size() + damagedMarker.size();
  // At most 18 digits, so the number cannot overflow an unsigned long long; a name with nothing
  // after the marker or with any non-digit gives nothing.
  if (name.size() <= start || name.size() - start > 18) return std::nullopt;
  unsigned long long number = 0;
  for (std::size_t i = start; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return std::nullopt;
    number = number * 10 + static_cast<unsigned long long>(name[i] - '0');
  }
  return number;
}

}  // namespace

// The work runs on its own thread from construction on; the destructor joins it, so an instance
// ends only after the warm-up has finished.
CipherWarmUp::CipherWarmUp()
    : _thread([] {
        // One encryption and one decryption of nothing load and set up everything a store needs.
        try {
          const StateStoreKey key = StateStoreKey::fromText("00000000000000000000000000000000");
          (void)decrypt(encrypt(std::string(), key), key);
        } catch (const std::exception&) {
          // The store itself reports what fails.
        }
      }) {}

CipherWarmUp::~CipherWarmUp() {
  if (_thread.joinable()) _thread.join();
}

StateStoreKey StateStoreKey::fromText(std::string_view text) {
  // The key's bytes are its characters themselves, with no decoding.
  if (text.size() != length || !std::all_of(text.begin(), text.end(), isLetterOrDigit)) {
    throw ArgumentError("the state store key must be 32 letters or digits");
  }
  StateStoreKey key;
  std::copy(text.begin(), text.end(), key._bytes.begin());
  return key;
}

StateStoreKey StateStoreKey::fromBuildSettings() {
  // The environment variable, when set, replaces the built-in key and must pass the same check, or
  // this throws.
  if (const char* fromEnvironment = std::getenv(std::string(environmentVariable).c_str())) {
    return fromText(fromEnvironment);
  }
  return fromText(buildSettings::stateStoreKey);
}

StateStoreKey StateStoreKey::random(std::string& text) {
  static constexpr std::string_view alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  // 62 * 4 = 248: bytes from 248 on are drawn again, so every character is equally likely.
  static constexpr unsigned char limit = 248;
  text.assign(length, '0');
  std::size_t filled = 0;
  unsigned char pool[64];
  while (filled < length) {
    if (RAND_bytes(pool, sizeof pool) != 1) throw Exception("state store: no random key available");
    for (unsigned char byte : pool) {
      // Once the text is full the rest of the pool is skipped; a pool that yields too few accepted
      // bytes is refilled by the outer loop.
      if (byte >= limit || filled == length) continue;
      text[filled++] = alphabet[byte % alphabet.size()];
    }
  }
  // The pool is wiped; the key text is handed back to the caller through the parameter.
  OPENSSL_cleanse(pool, sizeof pool);
  return fromText(text);
}

StateStoreKey::~StateStoreKey() { OPENSSL_cleanse(_bytes.data(), _bytes.size()); }

// An HMAC-SHA256 of a fixed text keyed by the store key identifies the key without the key itself
// being written anywhere; the first 8 bytes become 16 lowercase hex characters, high half of each
// byte first.
std::string StateStoreKey::fingerprint() const {
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned int macLength = 0;
  if (HMAC(EVP_sha256(), _bytes.data(), static_cast<int>(_bytes.size()),
           reinterpret_cast<const unsigned char*>(fingerprintText.data()), fingerprintText.size(), mac,
           &macLength) == nullptr ||
      macLength < 8) {
    throw Exception("state store: the key's fingerprint cannot be made");
  }
  std::string text;
  for (unsigned int i = 0; i < 8; ++i) {
    text += "0123456789abcdef"[mac[i] >> 4];
    text += "0123456789abcdef"[mac[i] & 0x0f];
  }
  return text;
}

EncryptedFileStore::EncryptedFileStore(std::filesystem::path file, StateStoreKey key,
                                       EncryptedFileStoreOptions options)
    : _file(std::move(file)),
      _key(std::move(key)),
      _writeDelay(options.writeDelay),
      _beforeReplace(std::move(options.beforeReplace)),
      _records(std::make_unique<Json>(Json::object())) {
  // Left by an earlier writer of this file that ended mid-write: the file has one writer.
  for (const auto& temporary : temporaryFiles(_file)) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
  }

  // The constructor must not throw for a write it cannot do yet: the records are marked pending
  // and a failure is only logged.
  const auto saveSoon = [this] {
    _pending = true;
    try {
      _schedule();
    } catch (const std::exception& error) {
      qCWarning(lcFoundation).noquote() << error.what() << "(the state stays in memory)";
    }
  };

  Bytes bytes;
  std::string cause;
  const FileRead found = readRegularFile(_file, bytes, cause);
  // With _keepFile set, flush never writes, so a file this run could not read is never replaced.
  if (found == FileRead::unreadable) {
    qCWarning(lcFoundation).noquote() << qtext("state store: " + _file.string() + " cannot be read (" + cause +
                                               "); it is left as it is and this run's state stays in memory");
    _keepFile = true;
    return;
  }
  if (found == FileRead::missing) {
    // A key whose file was moved aside as damaged has had its file: it starts empty, without a migration.
    if (!damagedFiles(_file).empty()) return;
    // Sources are tried in their order; the first that reads, decrypts and parses wins, and its
    // records are then written to this store's file. When none works the store starts empty and
    // writes nothing yet.
    for (const auto& source : options.migrateFrom) {
      if (std::optional<Json> records = recordsOf(source.file, source.key)) {
        qCInfo(lcFoundation).noquote() << qtext("state store: the first records of " + _file.string() +
                                                " come from " + source.file.string() + ", which stays as it is");
        *_records = std::move(*records);
        _migratedFrom = source.file;
        saveSoon();
        return;
      }
    }
    return;
  }

  const std::optional<WipedText> plain = decrypt(bytes, _key);
  if (!plain) {
    // When the move works, empty records are written to a new file; when it fails, _keepFile
    // leaves everything as it is.
    if (_moveDamagedFile(options.keptDamagedFiles)) saveSoon();
    return;
  }
  std::optional<Json> records = parseRecords(*plain);
  if (!records) {
    // The file stays, but reading any key not written in this run throws FormatException.
    _unreadable = "state store: the decrypted records are no JSON object";
    return;
  }
  *_records = std::move(*records);
}

bool EncryptedFileStore::_moveDamagedFile(std::size_t keep) {
  const std::vector<std::filesystem::path> damaged = damagedFiles(_file);
  // damagedFiles keeps only numbered names, so back() always has a number, and it is the highest.
  // Example: copies 3, 4 and 7 with keep 2 give next 8; the loop removes 3 and 4, leaving 7 and
  // the new 8.
  const unsigned long long next = damaged.empty() ? 1 : *damagedNumber(damaged.back(), _file) + 1;
  std::filesystem::path target = _file;
  target += std::string(damagedMarker) + std::to_string(next);
  // Room for the new copy first, so that no more than `keep` are ever there: the lowest numbers go.
  for (std::size_t i = 0; i + keep < damaged.size() + 1 && i < damaged.size(); ++i) {
    std::error_code ignored;
    std::filesystem::remove(damaged[i], ignored);
  }
  std::error_code error;
  std::filesystem::rename(_file, target, error);
  if (error) {
    qCWarning(lcFoundation).noquote() << qtext("state store: " + _file.string() +
                                               " does not open with the key in use and cannot be moved aside (" +
                                               error.message() +
                                               "); it is left as it is and this run's state stays in memory");
    _keepFile = true;
    return false;
  }
  // Syncs the folder so the move aside also survives a crash.
  syncDirectory(_file.parent_path());
  qCWarning(lcFoundation).noquote() << qtext("state store: " + _file.string() +
                                             " does not open with the key in use; it is moved aside as " +
                                             target.string() + " and this run starts from the initial states");
  _damagedTo = std::move(target);
  return true;
}

// Any failure, of reading, decryption or parsing, gives nothing; the cause is dropped.
std::optional<Json> EncryptedFileStore::recordsOf(const std::filesystem::path& file, const StateStoreKey& key) {
  Bytes bytes;
  std::string ignored;
  if (readRegularFile(file, bytes, ignored) != FileRead::read) return std::nullopt;
  const std::optional<WipedText> plain = decrypt(bytes, key);
  if (!plain) return std::nullopt;
  return parseRecords(*plain);
}

std::filesystem::path EncryptedFileStore::keyFile(const std::filesystem::path& base, const StateStoreKey& key) {
  std::filesystem::path file = base;
  // A base "dir/state.bin" gives "dir/state-" followed by the 16 fingerprint characters and
  // ".bin".
  file.replace_filename(base.stem().string() + "-" + key.fingerprint() + base.extension().string());
  return file;
}

std::vector<StateStoreSource> EncryptedFileStore::migrationSources(const std::filesystem::path& base,
                                                                   const StateStoreKey& key,
                                                                   const std::optional<StateStoreKey>& formerKey) {
  // The order is the base file, then the set-aside files from the highest name down, all with the
  // current key; with a former key, that key's own file comes next, then the same files with the
  // former key.
  std::vector<std::filesystem::path> earlier = filesWithMarker(base, setAsideMarker);
  std::reverse(earlier.begin(), earlier.end());
  earlier.insert(earlier.begin(), base);
  std::vector<StateStoreSource> sources;
  for (const auto& file : earlier) sources.push_back({file, key});
  if (formerKey) {
    sources.push_back({keyFile(base, *formerKey), *formerKey});
    for (const auto& file : earlier) sources.push_back({file, *formerKey});
  }
  return sources;
}

std::vector<std::filesystem::path> EncryptedFileStore::damagedFiles(const std::filesystem::path& file) {
  std::vector<std::filesystem::path> found = filesWithMarker(file, damagedMarker);
  std::erase_if(found, [&](const auto& path) { return !damagedNumber(path, file).has_value(); });
  // Sorted by number, so number 10 comes after 9, unlike in the order of names.
  std::sort(found.begin(), found.end(),
            [&](const auto& a, const auto& b) { return *damagedNumber(a, file) < *damagedNumber(b, file); });
  return found;
}

std::vector<std::filesystem::path> EncryptedFileStore::temporaryFiles(const std::filesystem::path& file) {
  return filesWithMarker(file, temporaryMarker);
}

std::unique_ptr<EncryptedFileStore> openKeyStateStore(const std::filesystem::path& base, const StateStoreKey& key,
                                                      const std::optional<StateStoreKey>& formerKey,
                                                      EncryptedFileStoreOptions options) {
  // Any migration sources set in the options are replaced.
  options.migrateFrom = EncryptedFileStore::migrationSources(base, key, formerKey);
  return std::make_unique<EncryptedFileStore>(EncryptedFileStore::keyFile(base, key), key, std::move(options));
}

EncryptedFileStore::~EncryptedFileStore() {
  try {
    // A destructor must not throw, so a failed last write is only logged.
    flush();
  } catch (const std::exception& error) {
    qCWarning(lcFoundation).noquote() << "state store: the last changes are lost:" << error.what();
  }
}

std::optional<Json> EncryptedFileStore::read(std::string_view key) {
  // Keys written in this run are answered from memory even when the file's records could not be
  // parsed.
  if (_unreadable && !_writtenSinceOpen.contains(key)) throw FormatException(*_unreadable);
  auto found = _records->find(std::string(key));
  if (found == _records->end()) return std::nullopt;
  return *found;
}

void EncryptedFileStore::write(std::string_view key, const Json& record) {
  (*_records)[std::string(key)] = record;
  _writtenSinceOpen.emplace(key);
  _pending = true;
  _schedule();
}

void EncryptedFileStore::_schedule() {
  if (!_pending) return;
  // Without a delay or without a Qt application there is no timer to wait on, so the write happens
  // synchronously.
  if (!_writeDelay || QCoreApplication::instance() == nullptr) {
    flush();
    return;
  }
  // One write per delay: the first change starts it, later ones join it.
  if (_scheduled) return;
  _scheduled = true;
  // The timer belongs to the application object; the weak pointer is checked before `this` is
  // touched, so a timer that fires after the store has ended does nothing.
  QTimer::singleShot(*_writeDelay, QCoreApplication::instance(), [this, life = std::weak_ptr<int>(_life)] {
    if (life.expired()) return;
    _scheduled = false;
    try {
      flush();
      // Only the first failure of a run of failures is logged; a successful write starts counting
      // again.
      _failureLogged = false;
    } catch (const std::exception& error) {
      if (!_failureLogged) {
        qCWarning(lcFoundation).noquote() << error.what() << "(the state stays in memory)";
      }
      _failureLogged = true;
    }
  });
}

void EncryptedFileStore::flush() {
  // The flag is cleared first and restored on failure, so a later change or flush retries.
  if (!_pending || _keepFile) return;
  _pending = false;
  try {
    _writeFile();
  } catch (...) {
    _pending = true;  // the next change or flush tries again
    throw;
  }
}

void EncryptedFileStore::_writeFile() {
  // The serialised records are wiped once encrypted.
  const WipedText plain{toJsonText(*_records)};
  const Bytes bytes = encrypt(plain.text, _key);
  std::error_code error;
  if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), error);
  if (error)
    throw Exception("state store: cannot create " + _file.parent_path().string() + ": " + error.message());
  const std::filesystem::path temporary = writeTemporaryFile(_file, bytes);
  // The hook runs between the finished temporary file and the rename.
  if (_beforeReplace) _beforeReplace();
  // The rename replaces the old file in one step, so the store's name always holds either the old
  // or the new complete file.
  std::filesystem::rename(temporary, _file, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw Exception("state store: cannot replace " + _file.string() + ": " + error.message());
  }
  // Counts successful replacements of the file.
  ++_fileReplacements;
  syncDirectory(_file.parent_path());
}

}  // namespace foundation
