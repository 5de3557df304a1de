// libFuzzer target: the frame reader must never crash or read past its buffer, whatever arrives.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "pelmor_connection/sockets/frame_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  auto result = pelmor_connection::readFrames(std::string_view(reinterpret_cast<const char*>(data), size));
  // The rest is always an unfinished tail of the input, and there is none after a fault.
  if (result.rest.size() > size) __builtin_trap();
  if (result.fault && !result.rest.empty()) __builtin_trap();
  return 0;
}
