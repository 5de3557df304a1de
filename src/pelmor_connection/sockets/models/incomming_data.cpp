/*
 * Decodes one complete frame. It checks the header length and the type byte, copies the 16 id
 * bytes that follow, and for a payload type keeps every byte after the payload offset as the data.
 */
#include "pelmor_connection/sockets/models/incomming_data.h"

#include "pelmor_connection/sockets/frame_reader.h"

namespace pelmor_connection {

IncommingData IncommingData::fromFrame(std::string_view frame) {
  if (frame.size() < kFrameHeaderSize) throw FrameProtocolError("frame shorter than its header");
  const auto type = frameTypeFromIndex(static_cast<uint8_t>(frame[0]));
  if (!type) throw FrameProtocolError("unknown frame type " + std::to_string(static_cast<uint8_t>(frame[0])));
  MyUuid::Bytes id{};
  for (std::size_t i = 0; i < id.size(); ++i) id[i] = static_cast<uint8_t>(frame[1 + i]);
  IncommingData incoming{*type, MyUuid(id), {}};
  // A payload frame no longer than its header keeps empty data.
  if (carriesPayload(*type) && frame.size() > kFramePayloadOffset) {
    incoming.data.assign(frame.substr(kFramePayloadOffset));
  }
  return incoming;
}

}  // namespace pelmor_connection
