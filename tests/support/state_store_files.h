#pragma once
// Looks into a state store file without opening it as a store would (a store sets aside a file that
// does not open with its key).

#include <filesystem>
#include <optional>
#include <string>

#include "foundation/encrypted_file_store.h"
#include "foundation/json_value.h"

namespace test_support {

// The record under `record` in the store file read with the key: nothing when the file does not open with
// it or holds no such record. The file itself is left as it is (a copy is opened).
inline std::optional<foundation::Json> storeRecord(const std::filesystem::path& file,
                                                   const foundation::StateStoreKey& key, const std::string& record,
                                                   bool* opens = nullptr) {
  const std::filesystem::path copy = std::filesystem::path(file) += ".look";
  std::filesystem::remove_all(copy);
  std::error_code error;
  std::filesystem::copy_file(file, copy, error);
  std::optional<foundation::Json> found;
  bool opened = false;
  if (!error) {
    foundation::EncryptedFileStore store(copy, key);
    opened = !store.setAsideTo().has_value();
    if (opened) found = store.read(record);
    if (store.setAsideTo()) std::filesystem::remove(*store.setAsideTo());
  }
  std::filesystem::remove(copy, error);
  if (opens != nullptr) *opens = opened;
  return found;
}

// Whether the store file opens with the key.
inline bool storeOpensWith(const std::filesystem::path& file, const foundation::StateStoreKey& key) {
  bool opens = false;
  storeRecord(file, key, "", &opens);
  return opens;
}

}  // namespace test_support
