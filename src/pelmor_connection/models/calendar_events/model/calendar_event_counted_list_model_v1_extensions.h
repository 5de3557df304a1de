#pragma once
// v1 calendar event pages to app calendar events.

#include <vector>

#include "pelmor_connection/models/calendar_events/model/calendar_event_counted_list_model.h"
#include "wd_api_v1/model/calendar_events_list_model.h"

namespace pelmor_connection {

namespace ExtendedAppModelV1 {
CalendarEventCountedListModel toAppModel(const wd_api_v1::CalendarEventsListModel& source);
// One event per v1 event, in order, every field unchanged.
std::vector<CalendarEventModel> getAppCalendarEventList(const wd_api_v1::CalendarEventsListModel& source);
}  // namespace ExtendedAppModelV1

}  // namespace pelmor_connection
