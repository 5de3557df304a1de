/*
 * Names the four frame types and says which of them carry a length and a payload. It also maps a
 * received type byte to its type and refuses any byte above 3, so the decoder can reject unknown
 * frames.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelmor_connection {

// The first byte of every frame on the host socket.
enum class FrameType : uint8_t { endTransmission = 0, timeout = 1, jsonData = 2, fileData = 3 };

constexpr bool carriesPayload(FrameType type) { return type == FrameType::jsonData || type == FrameType::fileData; }

// Bytes 0 to 3 cast straight to the matching value; 4 and above give nothing.
constexpr std::optional<FrameType> frameTypeFromIndex(uint8_t index) {
  if (index > 3) return std::nullopt;
  return static_cast<FrameType>(index);
}

constexpr std::string_view frameTypeName(FrameType type) {
  switch (type) {
    case FrameType::endTransmission: return "endTransmission";
    case FrameType::timeout: return "timeout";
    case FrameType::jsonData: return "jsonData";
    case FrameType::fileData: return "fileData";
  }
  return "";
}

// "FrameType.jsonData"
inline std::string toString(FrameType type) { return "FrameType." + std::string(frameTypeName(type)); }

}  // namespace pelmor_connection
