#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pelmor_connection {

// The request id that ties the frames of one request to the frames of its answer.
class MyUuid {
 public:
  using Bytes = std::array<uint8_t, 16>;

  // A random version-4 UUID.
  MyUuid();
  explicit MyUuid(const Bytes& bytes) : _bytes(bytes) {}

  const Bytes& bytes() const { return _bytes; }

  bool operator==(const MyUuid& other) const { return _bytes == other._bytes; }
  // Equal to a list of byte values whose first 16 values are these bytes.
  bool operator==(const std::vector<uint8_t>& other) const;
  // The sum of the 16 byte values.
  int64_t hashCode() const;
  std::string toString() const;  // 32 lower-case hex digits with the usual dashes

 private:
  Bytes _bytes;
};

struct MyUuidHash {
  std::size_t operator()(const MyUuid& id) const { return static_cast<std::size_t>(id.hashCode()); }
};

}  // namespace pelmor_connection
