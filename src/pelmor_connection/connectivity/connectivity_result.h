#pragma once
// The kind of network connection the platform reports.

#include <string>
#include <string_view>

namespace pelmor_connection {

// none: no connection at all; unknown: the platform cannot tell (counts as connected).
enum class ConnectivityResult { bluetooth, wifi, ethernet, mobile, vpn, other, none, unknown };

// "wifi", "none", ...
std::string_view name(ConnectivityResult result);
// "ConnectivityResult." followed by the name.
std::string toString(ConnectivityResult result);

}  // namespace pelmor_connection
