#pragma once
// A lock file as the kernel keeps it: whoever has the file open with its lock holds it, and only the holder
// removes it, while it still keeps the lock. A file left by a program that ended without removing it is
// locked again as it is.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

namespace wd_desktop {

class LockFile {
 public:
  enum class State { locked, held, unusable };
  // Between two steps that another process may come between: tests hold a process up there.
  enum class Step { opened, ending };

  explicit LockFile(std::filesystem::path path) : _path(std::move(path)) {}
  // Removes the file while it is still locked, then lets the lock go.
  ~LockFile();
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;

  // Opens the file, making it where it is missing, and takes its lock without waiting. Locked: this process
  // holds the file that the path names. Held: another keeps its lock (heldFile() names the file). Unusable:
  // no lock can be kept there; problem() says why.
  State lock();
  // Replaces the file's text, where the file may be written.
  void write(const std::string& text);

  // The file whose lock another keeps, after lock() answered held; 0 where it cannot be told.
  std::uint64_t heldFile() const { return _heldFile; }
  const std::string& problem() const { return _problem; }

  std::function<void(Step)> between;

 private:
  void _pause(Step step) const {
    if (between) between(step);
  }

  std::filesystem::path _path;
  std::uint64_t _heldFile = 0;
  std::string _problem;
#ifdef _WIN32
  void* _handle = nullptr;
#else
  int _descriptor = -1;
#endif
};

}  // namespace wd_desktop
