/*
 * Gives the project card's events a readable text form through foundation::caseText: the event
 * family, the case name and, for a fetch, its count.
 */
#include "vidarivoz/dashboard/dashboard_blocs/dashboard_project_widget_event.h"

#include "foundation/state_holder.h"

namespace vidarivoz {

std::string GetRecentProjects::toString() const {
  return foundation::caseText("DashboardProjectWidgetEvent", "getRecentProjects",
                              {{"count", std::to_string(count)}});
}

std::string ResetProjectWidget::toString() const {
  return foundation::caseText("DashboardProjectWidgetEvent", "reset");
}

}  // namespace vidarivoz
