#pragma once
// The events of DashboardBloc. Only the refresh pulse and the start-up completion's state are sent; the
// layout-editing cases are not handled.

#include <string>
#include <variant>

#include "vidarivoz/dashboard/dashboard_state.h"

namespace vidarivoz {

struct RefreshDashboard {
  bool operator==(const RefreshDashboard&) const = default;
  std::string toString() const;
};

struct SetDashboardState {
  DashboardState dashboardState;
  bool operator==(const SetDashboardState&) const = default;
  std::string toString() const;
};

using DashboardEvent = std::variant<RefreshDashboard, SetDashboardState>;

}  // namespace vidarivoz
