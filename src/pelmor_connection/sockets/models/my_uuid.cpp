/*
 * Makes random request ids from a random device held per thread, compares them with byte lists,
 * sums their bytes for hashing and prints them in the dashed hex form.
 */
#include "pelmor_connection/sockets/models/my_uuid.h"

#include <cstdio>
#include <random>

namespace pelmor_connection {

MyUuid::MyUuid() {
  static thread_local std::random_device device;
  for (std::size_t i = 0; i < _bytes.size(); i += 4) {
    const uint32_t word = device();
    // Each 32-bit draw fills four bytes, low byte first, so four draws fill all 16.
    for (std::size_t k = 0; k < 4; ++k) _bytes[i + k] = static_cast<uint8_t>(word >> (8 * k));
  }
  _bytes[6] = static_cast<uint8_t>((_bytes[6] & 0x0F) | 0x40);  // version 4
  _bytes[8] = static_cast<uint8_t>((_bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
}

bool MyUuid::operator==(const std::vector<uint8_t>& other) const {
  if (other.size() < _bytes.size()) return false;
  for (std::size_t i = 0; i < _bytes.size(); ++i) {
    if (other[i] != _bytes[i]) return false;
  }
  return true;
}

int64_t MyUuid::hashCode() const {
  int64_t sum = 0;
  for (uint8_t b : _bytes) sum += b;
  return sum;
}

std::string MyUuid::toString() const {
  std::string text;
  char buf[3];
  for (std::size_t i = 0; i < _bytes.size(); ++i) {
    // Dashes before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 grouping.
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    std::snprintf(buf, sizeof buf, "%02x", _bytes[i]);
    text += buf;
  }
  return text;
}

}  // namespace pelmor_connection
