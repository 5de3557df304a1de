/*
 * Gives each calendar dashboard event its debug text from the event family's name and the case's
 * name.
 */
#include "vidarivoz/dashboard/dashboard_blocs/calendar_dashboard_event.h"

#include "foundation/state_holder.h"

namespace vidarivoz {

std::string GetCalendarEventsData::toString() const {
  return foundation::caseText("CalendarDashboardEvent", "getCalendarEventsData");
}

std::string ResetCalendarDashboard::toString() const {
  return foundation::caseText("CalendarDashboardEvent", "reset");
}

}  // namespace vidarivoz
