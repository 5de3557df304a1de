#pragma once
// A lock file as the kernel keeps it: whoever has the file open with its lock holds it, and only the holder
// removes it, while it still keeps the lock. A file left by a program that ended without removing it is
// locked again as it is.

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
  using Pause = std::function<void(Step)>;

  explicit LockFile(std::filesystem::path path, Pause between = {})
      : _path(std::move(path)), _between(std::move(between)) {}
  // Removes the file while it is still locked, then lets the lock go.
  ~LockFile();
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;

  // Opens the file, making it where it is missing, and takes its lock without waiting. Locked: this process
  // holds the file that the path names. Held: another keeps its lock. Unusable: no lock can be kept there;
  // problem() says why.
  State lock();
  // Replaces the file's text, where the file may be written and has no other name.
  void write(const std::string& text);

  const std::string& problem() const { return _problem; }

 private:
  void _pause(Step step) const {
    if (_between) _between(step);
  }

  std::filesystem::path _path;
  Pause _between;
  std::string _problem;
#ifdef _WIN32
  void* _handle = nullptr;
#else
  int _descriptor = -1;
#endif
};

}  // namespace wd_desktop
