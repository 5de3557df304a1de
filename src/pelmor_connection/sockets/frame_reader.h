#pragma once
// Splits the byte stream of the host socket into frames: one type byte, a 16-byte request id, and for
// payload frames a 4-byte little-endian length and the payload.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "pelmor_connection/sockets/models/incomming_data.h"

namespace pelmor_connection {

inline constexpr std::size_t kFrameHeaderSize = 17;
inline constexpr std::size_t kFramePayloadOffset = 21;
// Larger announced payloads are treated as a broken stream rather than buffered.
inline constexpr uint32_t kMaxFramePayload = 64u * 1024 * 1024;

// The stream is outside the protocol; the connection drops and reopens it.
class FrameProtocolError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct FrameReadResult {
  std::vector<IncommingData> frames;  // complete frames in stream order
  std::string rest;                   // an incomplete last frame, kept until more bytes arrive
  // The whole size of the incomplete frame once its header tells it, else 0: a reader can wait for that many
  // bytes before it reads again.
  std::size_t restFrameSize = 0;
  // Set when the bytes after the frames are outside the protocol (a type byte above 3 or a payload length
  // above kMaxFramePayload): why. The frames before the fault are complete and valid; the rest is empty.
  std::optional<std::string> fault;
};

// Never throws: a fault in the stream ends the read after the frames before it.
FrameReadResult readFrames(std::string_view buffer);

// Gathers the bytes of one stream, as they arrive in blocks, into frames.
class FrameAssembler {
 public:
  struct Frames {
    std::vector<IncommingData> frames;  // the frames completed by the bytes, in stream order
    std::optional<std::string> fault;   // as in FrameReadResult; the held bytes are dropped
  };

  // Adds the bytes; a large frame is read only once all its bytes are there.
  Frames push(std::string_view bytes);
  // The bytes of an incoming frame that is not complete yet.
  std::size_t partialBytes() const { return _leftover.size(); }
  void clear();

 private:
  std::string _leftover;
  std::size_t _leftoverFrameSize = 0;  // bytes the incomplete frame needs, when known
};

}  // namespace pelmor_connection
