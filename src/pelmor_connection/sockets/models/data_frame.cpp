#include "pelmor_connection/sockets/models/data_frame.h"

#include <cstdio>

#include <nlohmann/json.hpp>

namespace pelmor_connection {

namespace {

void appendUnicodeEscape(std::string& out, uint32_t unit) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(unit));
  out += buf;
}

}  // namespace

std::string latin1JsonPayload(const foundation::Json& value) {
  // Invalid UTF-8 in a text becomes U+FFFD rather than failing the request.
  const std::string utf8 = value.dump(-1, ' ', false, foundation::Json::error_handler_t::replace);
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    uint32_t cp;
    std::size_t length;
    if (c < 0x80) {
      cp = c, length = 1;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F, length = 2;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F, length = 3;
    } else {
      cp = c & 0x07, length = 4;
    }
    // The bound on i + k keeps a sequence that is cut off at the end of the text from reading past
    // it.
    for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    i += length;
    if (cp <= 0xFF) {
      out += static_cast<char>(cp);
    } else if (cp <= 0xFFFF) {
      appendUnicodeEscape(out, cp);
    } else {
      // Example: U+1F600 minus 0x10000 is 0xF600, which gives the high unit 0xD800 + 0x3D = 0xD83D
      // and the low unit 0xDC00 + 0x200 = 0xDE00.
      cp -= 0x10000;
      appendUnicodeEscape(out, 0xD800 + (cp >> 10));
      appendUnicodeEscape(out, 0xDC00 + (cp & 0x3FF));
    }
  }
  return out;
}

std::string frameBytes(FrameType type, const MyUuid& requestId, std::string_view payload) {
  std::string bytes;
  bytes.reserve(21 + payload.size());
  bytes += static_cast<char>(static_cast<uint8_t>(type));
  for (uint8_t b : requestId.bytes()) bytes += static_cast<char>(b);
  if (carriesPayload(type)) {
    const auto length = static_cast<uint32_t>(payload.size());
    // Low byte first: a payload of 300 bytes (0x012C) gets the length bytes 2C 01 00 00.
    for (int k = 0; k < 4; ++k) bytes += static_cast<char>((length >> (8 * k)) & 0xFF);
    bytes += payload;
  }
  return bytes;
}

std::string DataFrame::getBytes() const {
  const std::string payload = outgoingData ? latin1JsonPayload(outgoingData->toJson()) : std::string();
  return frameBytes(frameType, requestId, payload);
}

}  // namespace pelmor_connection
