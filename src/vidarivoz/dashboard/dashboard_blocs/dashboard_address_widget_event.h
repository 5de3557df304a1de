#pragma once
// The events of DashboardAddressWidgetBloc.

#include <cstdint>
#include <string>
#include <variant>

namespace vidarivoz {

// Fetch the card's rows; count is the number wanted (always 5).
struct GetRecentAddresses {
  int64_t count;
  bool operator==(const GetRecentAddresses&) const = default;
  std::string toString() const;
};

// Back to "not loaded".
struct ResetAddressWidget {
  bool operator==(const ResetAddressWidget&) const = default;
  std::string toString() const;
};

using DashboardAddressWidgetEvent = std::variant<GetRecentAddresses, ResetAddressWidget>;

}  // namespace vidarivoz
