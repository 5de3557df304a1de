/*
 * Gives the address card's events a readable text form through foundation::caseText: the event
 * family, the case name and, for a fetch, its count.
 */
#include "vidarivoz/dashboard/dashboard_blocs/dashboard_address_widget_event.h"

#include "foundation/state_holder.h"

namespace vidarivoz {

std::string GetRecentAddresses::toString() const {
  return foundation::caseText("DashboardAddressWidgetEvent", "getRecentAddresses",
                              {{"count", std::to_string(count)}});
}

std::string ResetAddressWidget::toString() const {
  return foundation::caseText("DashboardAddressWidgetEvent", "reset");
}

}  // namespace vidarivoz
