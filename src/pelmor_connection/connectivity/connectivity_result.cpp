/*
 * Turns each ConnectivityResult into its lowercase name, and into a prefixed form of that name.
 */
#include "pelmor_connection/connectivity/connectivity_result.h"

namespace pelmor_connection {

std::string_view name(ConnectivityResult result) {
  switch (result) {
    case ConnectivityResult::bluetooth:
      return "bluetooth";
    case ConnectivityResult::wifi:
      return "wifi";
    case ConnectivityResult::ethernet:
      return "ethernet";
    case ConnectivityResult::mobile:
      return "mobile";
    case ConnectivityResult::vpn:
      return "vpn";
    case ConnectivityResult::other:
      return "other";
    case ConnectivityResult::none:
      return "none";
    case ConnectivityResult::unknown:
      // unknown, and any value outside the listed enumerators, falls through to "unknown".
      break;
  }
  return "unknown";
}

// For example, wifi gives "ConnectivityResult.wifi".
std::string toString(ConnectivityResult result) { return "ConnectivityResult." + std::string(name(result)); }

}  // namespace pelmor_connection
