#pragma once
// Looks into a state store file without opening it as a store would (a store moves a file that does not
// open with its key aside).

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "foundation/encrypted_file_store.h"
#include "foundation/json_value.h"

namespace test_support {

// The file's bytes; empty when it cannot be read.
inline std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The record under `record` in the store file read with the key: nothing when the file does not open with
// it or holds no such record. The file is left as it is.
inline std::optional<foundation::Json> storeRecord(const std::filesystem::path& file,
                                                   const foundation::StateStoreKey& key, const std::string& record) {
  const std::optional<foundation::Json> records = foundation::EncryptedFileStore::recordsOf(file, key);
  if (!records || !records->contains(record)) return std::nullopt;
  return records->at(record);
}

// Whether the store file opens with the key.
inline bool storeOpensWith(const std::filesystem::path& file, const foundation::StateStoreKey& key) {
  return foundation::EncryptedFileStore::recordsOf(file, key).has_value();
}

}  // namespace test_support
