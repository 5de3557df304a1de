#pragma once

#include <string>

namespace pelmor_connection {

// Where the host suite's socket server listens.
struct ConnectionData {
  std::string host;
  int port = 0;

  bool operator==(const ConnectionData&) const = default;
};

}  // namespace pelmor_connection
