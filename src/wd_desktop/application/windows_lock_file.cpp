#include "wd_desktop/application/lock_file.h"

#include <windows.h>

namespace wd_desktop {

namespace {

// Shared for reading only: no other open may write or delete the file while this one is open.
HANDLE openShared(const std::filesystem::path& path, DWORD access, DWORD creation, DWORD flags) {
  return ::CreateFileW(path.c_str(), access, FILE_SHARE_READ, nullptr, creation,
                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT | flags, nullptr);
}

}  // namespace

LockFile::State LockFile::lock() {
  // Opening is locking. The system removes the file with its last handle, also after a crash.
  HANDLE file =
      openShared(_path, GENERIC_READ | GENERIC_WRITE | DELETE, OPEN_ALWAYS, FILE_FLAG_DELETE_ON_CLOSE);
  DWORD error = file == INVALID_HANDLE_VALUE ? ::GetLastError() : ERROR_SUCCESS;
  // Refused for good: a folder, or a read-only file, which can be neither written nor removed.
  const DWORD attributes =
      error == ERROR_ACCESS_DENIED ? ::GetFileAttributesW(_path.c_str()) : INVALID_FILE_ATTRIBUTES;
  const bool lasting = attributes != INVALID_FILE_ATTRIBUTES &&
                       (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0;
  if (lasting && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    // Asking for its deletion keeps other opens out all the same.
    file = openShared(_path, GENERIC_READ | DELETE, OPEN_EXISTING, 0);
    error = file == INVALID_HANDLE_VALUE ? ::GetLastError() : ERROR_SUCCESS;
  }
  if (file != INVALID_HANDLE_VALUE && ::GetFileType(file) == FILE_TYPE_DISK) {
    _handle = file;
    return State::locked;
  }
  if (file != INVALID_HANDLE_VALUE) {
    ::CloseHandle(file);
    _problem = "it is no file";
    return State::unusable;
  }
  // Another open keeps it, or its holder has just closed it and the system is removing it.
  if (error == ERROR_SHARING_VIOLATION || (error == ERROR_ACCESS_DENIED && !lasting)) return State::held;
  _problem = "Windows error " + std::to_string(error);
  return State::unusable;
}

void LockFile::write(const std::string& text) {
  DWORD written = 0;
  BY_HANDLE_FILE_INFORMATION information{};
  // A file with another name as well is left as it is.
  if (_handle == nullptr || !::GetFileInformationByHandle(_handle, &information) ||
      information.nNumberOfLinks != 1 ||
      ::SetFilePointer(_handle, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER ||
      !::SetEndOfFile(_handle)) {
    return;
  }
  ::WriteFile(_handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

LockFile::~LockFile() {
  if (_handle == nullptr) return;
  _pause(Step::ending);
  // Removed by the system as the handle closes.
  ::CloseHandle(_handle);
}

}  // namespace wd_desktop
