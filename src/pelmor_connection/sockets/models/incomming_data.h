#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "pelmor_connection/sockets/models/frame_type.h"
#include "pelmor_connection/sockets/models/my_uuid.h"

namespace pelmor_connection {

// One decoded incoming frame.
struct IncommingData {
  FrameType frameType;
  MyUuid requestId;
  std::string data;  // the payload; empty for frames without one

  // From the bytes of exactly one complete frame (as the frame reader cuts them).
  static IncommingData fromFrame(std::string_view frame);
};

}  // namespace pelmor_connection
