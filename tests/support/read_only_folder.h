#pragma once
// File permissions as any user meets them, and a folder the calling thread cannot change.

#include <filesystem>

#ifdef __linux__
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace test_support {

// While it lives, the calling thread meets file permissions as any user does: where the test runs as root,
// which ignores them, the thread drops the capabilities that let it (they come back when the object ends).
class PermissionsApply {
 public:
  PermissionsApply() { _setOverride(false); }
  ~PermissionsApply() { _setOverride(true); }
  PermissionsApply(const PermissionsApply&) = delete;
  PermissionsApply& operator=(const PermissionsApply&) = delete;

 private:
  static void _setOverride([[maybe_unused]] bool on) {
#ifdef __linux__
    if (::geteuid() != 0) return;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0) return;
    constexpr unsigned int bit = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH;
    data[0].effective = on ? (data[0].effective | (data[0].permitted & bit)) : (data[0].effective & ~bit);
    ::syscall(SYS_capset, &header, data);
#endif
  }
};

// Makes a folder one the calling thread cannot change while the object lives: its write permission goes, and
// permissions apply to the thread.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::filesystem::path folder) : _folder(std::move(folder)) {
    namespace fs = std::filesystem;
    fs::permissions(_folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  }
  ~ReadOnlyFolder() {
    std::filesystem::permissions(_folder, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

 private:
  std::filesystem::path _folder;
  PermissionsApply _permissions;
};

}  // namespace test_support
