#ifndef _WIN32
#include "wd_desktop/application/lock_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wd_desktop {

static bool sameFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

LockFile::State LockFile::lock() {
  // A file removed or replaced meanwhile no longer counts: the path's own file is locked anew, a few times.
  for (int tries = 0; tries < 3; ++tries) {
    // No link is followed, and opening something that is no file does not block.
    constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int descriptor = ::open(_path.c_str(), O_RDWR | O_CREAT | flags, 0644);
    const int error = errno;
    // Its lock needs no write access: a file that may only be read is locked as well.
    if (descriptor < 0 && (error == EACCES || error == EPERM || error == EROFS)) {
      descriptor = ::open(_path.c_str(), O_RDONLY | flags);
    }
    struct stat opened {}, named {};
    if (descriptor < 0 || ::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
      _problem = descriptor < 0 ? std::strerror(error) : "it is no file";
      if (descriptor >= 0) ::close(descriptor);
      return State::unusable;
    }
    _pause(Step::opened);
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
      const int lockError = errno;
      ::close(descriptor);
      if (lockError != EWOULDBLOCK) {
        _problem = std::strerror(lockError);
        return State::unusable;
      }
      return State::held;
    }
    if (::lstat(_path.c_str(), &named) == 0 && sameFile(named, opened)) {
      _descriptor = descriptor;
      return State::locked;
    }
    ::close(descriptor);
  }
  _problem = "the path never names the file just locked";
  return State::unusable;
}

void LockFile::write(const std::string& text) {
  // A file with another name as well is left as it is.
  struct stat opened {};
  if (_descriptor < 0 || ::fstat(_descriptor, &opened) != 0 || opened.st_nlink != 1) return;
  if (::ftruncate(_descriptor, 0) == 0) (void)!::pwrite(_descriptor, text.data(), text.size(), 0);
}

LockFile::~LockFile() {
  if (_descriptor < 0) return;
  struct stat opened {}, named {};
  if (::fstat(_descriptor, &opened) == 0 && ::lstat(_path.c_str(), &named) == 0 && sameFile(opened, named)) {
    ::unlink(_path.c_str());
  }
  _pause(Step::ending);
  // The lock belongs to the open file, which a process started meanwhile shares until its exec.
  ::flock(_descriptor, LOCK_UN);
  ::close(_descriptor);
}

}  // namespace wd_desktop
#endif
