/*
 * Maps a v1 calendar event page onto the app page: getAppCalendarEventList rebuilds the events one
 * by one and the two counters are copied next to them.
 */
#include "pelmor_connection/models/calendar_events/model/calendar_event_counted_list_model_v1_extensions.h"

namespace pelmor_connection {

CalendarEventCountedListModel ExtendedAppModelV1::toAppModel(
    const wd_api_v1::CalendarEventsListModel& source) {
  // The counters come straight from the v1 page, so a page of three events with totalCount 40
  // keeps 40 unchanged.
  return CalendarEventCountedListModel({.calendarEvents = getAppCalendarEventList(source),
                                        .count = source.count,
                                        .totalCount = source.totalCount});
}

std::vector<CalendarEventModel> ExtendedAppModelV1::getAppCalendarEventList(
    const wd_api_v1::CalendarEventsListModel& source) {
  std::vector<CalendarEventModel> events;
  // Reserved to the v1 size so the loop does not reallocate; an empty v1 list gives an empty
  // result.
  events.reserve(source.calendarEvents.size());
  for (const auto& event : source.calendarEvents) {
    // Each v1 member goes into the same-named app field, private_ included; a field later added to
    // CalendarEventModel stays null here until it is copied too.
    events.push_back(CalendarEventModel({.key = event.key,
                                         .eventCategory = event.eventCategory,
                                         .subject = event.subject,
                                         .ownerKey = event.ownerKey,
                                         .content = event.content,
                                         .startDateTime = event.startDateTime,
                                         .isStartDateTimeActive = event.isStartDateTimeActive,
                                         .endDateTime = event.endDateTime,
                                         .isEndDateTimeActive = event.isEndDateTimeActive,
                                         .private_ = event.private_,
                                         .wholeDayEvent = event.wholeDayEvent,
                                         .relatedDocumentKey = event.relatedDocumentKey,
                                         .location = event.location}));
  }
  return events;
}

}  // namespace pelmor_connection
