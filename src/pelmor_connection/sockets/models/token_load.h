#pragma once

#include <string>

#include "foundation/json_value.h"

namespace pelmor_connection {

// The credentials that travel with every request over the host socket.
struct TokenLoad {
  std::string license;
  std::string user;
  std::string pass;

  // {"license", "user", "pass"}, all three always written.
  foundation::Json toJson() const;
  // Never shows the password.
  std::string toString() const;
  bool operator==(const TokenLoad&) const = default;
};

}  // namespace pelmor_connection
