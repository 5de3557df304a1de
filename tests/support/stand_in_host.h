#pragma once
// The stand-in host process (stand_in_host/main.cpp): where it is, what it recorded, and the host platform
// that starts it as Kro.exe.

#include <cstdint>
#include <string>
#include <vector>

#include <QStringList>

#include "wd_desktop/win32/portable_host_platform.h"

namespace test_support {

// The built stand-in host program.
inline constexpr const char* standInHostPath = WD_STAND_IN_HOST_PATH;

struct StandInHostMessage {
  std::uint64_t kind = 0;
  std::uint32_t byteLength = 0;
  std::string text;
  std::int64_t reply = 0;

  bool operator==(const StandInHostMessage&) const = default;
};

struct StandInHostRecord {
  std::vector<std::string> arguments;  // the host arguments of every start, in order
  std::vector<StandInHostMessage> messages;
  // The SIGTERMs it noticed; counted with --term-delay-ms or --ignore-sigterm only.
  std::size_t sigterms = 0;
};

// The portable host platform with the stand-in host as Kro.exe, the settings before the host's arguments.
// When it goes (ExeOpener::reset), it kills the hosts it started that still run, so that a failed test
// leaves none behind. Header only: its users link the desktop program's library.
class StandInHostPlatform : public wd_desktop::PortableHostPlatform {
 public:
  explicit StandInHostPlatform(QStringList settings)
      : PortableHostPlatform(
            {.program = QString::fromUtf8(standInHostPath), .leadingArguments = std::move(settings)}) {}
  ~StandInHostPlatform() override {
    for (const std::uint32_t processId : _hosts) killProcess(processId);
  }

  std::uint32_t startProcess(const wd_desktop::HostCommandLine& commandLine) override {
    const std::uint32_t processId = PortableHostPlatform::startProcess(commandLine);
    if (processId != 0) _hosts.push_back(processId);
    return processId;
  }

 private:
  std::vector<std::uint32_t> _hosts;
};

// Reads the record file that the stand-in host was given with --record; empty when there is none.
StandInHostRecord readStandInHostRecord(const std::string& path);

}  // namespace test_support
