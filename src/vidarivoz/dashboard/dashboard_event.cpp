/*
 * Text forms of the two dashboard events; SetDashboardState embeds the full state through its own
 * toString.
 */
#include "vidarivoz/dashboard/dashboard_event.h"

#include "foundation/state_holder.h"

namespace vidarivoz {

std::string RefreshDashboard::toString() const {
  return foundation::caseText("DashboardEvent", "refreshDashboard");
}

std::string SetDashboardState::toString() const {
  return foundation::caseText("DashboardEvent", "setDashboardState",
                              {{"dashboardState", dashboardState.toString()}});
}

}  // namespace vidarivoz
