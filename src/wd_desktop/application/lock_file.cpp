#ifndef _WIN32
#include "wd_desktop/application/lock_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wd_desktop {

namespace {

bool sameFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

}  // namespace

LockFile::State LockFile::lock() {
  for (;;) {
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
      _heldFile = opened.st_ino;
      return State::held;
    }
    // A file that was removed or replaced meanwhile no longer counts: the path's own file is locked anew.
    if (::lstat(_path.c_str(), &named) == 0 && sameFile(named, opened)) {
      _descriptor = descriptor;
      return State::locked;
    }
    ::close(descriptor);
  }
}

void LockFile::write(const std::string& text) {
  if (_descriptor < 0 || ::ftruncate(_descriptor, 0) != 0) return;
  (void)!::pwrite(_descriptor, text.data(), text.size(), 0);
}

LockFile::~LockFile() {
  if (_descriptor < 0) return;
  struct stat opened {}, named {};
  if (::fstat(_descriptor, &opened) == 0 && ::lstat(_path.c_str(), &named) == 0 && sameFile(opened, named)) {
    ::unlink(_path.c_str());
  }
  _pause(Step::ending);
  ::close(_descriptor);
}

}  // namespace wd_desktop
#endif
