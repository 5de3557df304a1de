#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pelmor_connection/sockets/models/frame_type.h"
#include "pelmor_connection/sockets/models/my_uuid.h"
#include "pelmor_connection/sockets/models/outgoing_data.h"

namespace pelmor_connection {

// One outgoing frame.
struct DataFrame {
  MyUuid requestId;
  FrameType frameType;
  std::optional<OutgoingData> outgoingData;  // only for jsonData

  // Type byte, 16 id bytes, and for a message a 4-byte little-endian length and the payload: the compact
  // JSON text one byte per character (Latin-1); characters above U+00FF travel as \u escapes.
  std::string getBytes() const;
};

// The bytes of one frame: type byte, 16 id bytes, and for jsonData and fileData the 4-byte little-endian
// length and the payload (a payload given for another type is left out).
std::string frameBytes(FrameType type, const MyUuid& requestId, std::string_view payload);

// The compact JSON text with every character up to U+00FF as its Latin-1 byte and every other character
// as a \u escape (surrogate pairs as two escapes).
std::string latin1JsonPayload(const foundation::Json& value);

}  // namespace pelmor_connection
