#pragma once
// v0 numbers in app records.

#include <optional>

#include "foundation/parsed_number.h"

namespace pelmor_connection {

// A v0 number as a real, whether the server sent an integer or not; nothing stays nothing.
inline std::optional<double> realFromV0Number(const std::optional<foundation::ParsedNumber>& number) {
  if (!number) return std::nullopt;
  return number->toDouble();
}

}  // namespace pelmor_connection
