/*
 * Splits a byte stream into frames. readFrames walks a buffer frame by frame and stops at the
 * first unknown type byte or oversized length. It returns any incomplete tail, together with that
 * frame's size once the header tells it. FrameAssembler keeps the tail between pushes and reads it
 * again only when enough bytes may have arrived.
 */
#include "pelmor_connection/sockets/frame_reader.h"

namespace pelmor_connection {

FrameReadResult readFrames(std::string_view buffer) {
  FrameReadResult result;
  std::size_t offset = 0;
  while (offset < buffer.size()) {
    const std::size_t rest = buffer.size() - offset;
    const auto type = frameTypeFromIndex(static_cast<uint8_t>(buffer[offset]));
    if (!type) {
      result.fault = "unknown frame type " + std::to_string(static_cast<uint8_t>(buffer[offset]));
      break;
    }
    std::size_t frameSize = kFrameHeaderSize;
    bool complete = rest >= kFrameHeaderSize;
    bool sizeKnown = true;
    if (carriesPayload(*type)) {
      // Under 21 bytes the length field is not complete, so the size stays unknown and the tail is
      // read again on the next push.
      if (rest < kFramePayloadOffset) {
        complete = false;
        sizeKnown = false;
      } else {
        uint32_t length = 0;
        // Little-endian: the bytes 10 00 00 00 give 16, so the frame needs 21 + 16 = 37 bytes.
        for (std::size_t k = 0; k < 4; ++k) {
          length |= static_cast<uint32_t>(static_cast<uint8_t>(buffer[offset + kFrameHeaderSize + k])) << (8 * k);
        }
        if (length > kMaxFramePayload) {
          result.fault = "frame payload too large: " + std::to_string(length);
          break;
        }
        frameSize = kFramePayloadOffset + length;
        complete = rest >= frameSize;
      }
    }
    if (!complete) {
      result.rest.assign(buffer.substr(offset));
      if (sizeKnown) result.restFrameSize = frameSize;
      break;
    }
    result.frames.push_back(IncommingData::fromFrame(buffer.substr(offset, frameSize)));
    offset += frameSize;
  }
  return result;
}

FrameAssembler::Frames FrameAssembler::push(std::string_view bytes) {
  // With nothing held the block is read in place; otherwise it joins the held bytes, which are read once the
  // incomplete frame can be whole.
  if (!_leftover.empty() || _leftoverFrameSize != 0) {
    _leftover.append(bytes);
    // While fewer bytes than the announced frame size are held, the bytes are not scanned again.
    if (_leftover.size() < _leftoverFrameSize) return {};
    bytes = _leftover;
  }
  FrameReadResult result = readFrames(bytes);
  _leftover = std::move(result.rest);
  _leftoverFrameSize = result.restFrameSize;
  return {std::move(result.frames), std::move(result.fault)};
}

void FrameAssembler::clear() {
  _leftover.clear();
  _leftoverFrameSize = 0;
}

}  // namespace pelmor_connection
