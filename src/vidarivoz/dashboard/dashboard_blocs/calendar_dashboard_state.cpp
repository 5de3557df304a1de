/*
 * Builds the calendar card's state values: the start state and changed copies. A state is never
 * modified in place; each change produces a new CalendarDashboardState.
 */
#include "vidarivoz/dashboard/dashboard_blocs/calendar_dashboard_state.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace vidarivoz {

WD_APP_RECORD_DEFINE(CalendarDashboardState)

CalendarDashboardState CalendarDashboardState::initial() {
  // Only the status is set here, so both optionals start as std::nullopt.
  return CalendarDashboardState(
      {.eCalendarEventsRequestStatus = ECalendarEventsServiceRequestStatus::eRequestOK});
}

CalendarDashboardState CalendarDashboardState::copyWith(Changes changes) const {
  Fields fields = _fields;
  changes.calendarEventsModelList.applyTo(fields.calendarEventsModelList);
  changes.calendarEventsSettingsModel.applyTo(fields.calendarEventsSettingsModel);
  changes.eCalendarEventsRequestStatus.applyTo(fields.eCalendarEventsRequestStatus);
  return CalendarDashboardState(std::move(fields));
}

}  // namespace vidarivoz
