#pragma once
// The stand-in host process (stand_in_host/main.cpp): where it is and what it recorded.

#include <cstdint>
#include <string>
#include <vector>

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

// Reads the record file that the stand-in host was given with --record; empty when there is none.
StandInHostRecord readStandInHostRecord(const std::string& path);

}  // namespace test_support
