/*
 * Fetches an owner's calendar events between two times, and only for v1. The field list is
 * converted to v1 texts and the answer to the app model.
 */
#include "pelmor_connection/src/api_source/resource_handlers/api_calendar_events_handler.h"

#include <optional>

#include "pelmor_connection/models/calendar_events/model/calendar_event_counted_list_model_v1_extensions.h"

namespace pelmor_connection {

QCoro::Task<CalendarEventCountedListModel> ApiCalendarEventsHandler::getCalendarEvents(
    foundation::DateTime from, std::vector<CalendarEventField> fields, std::string ownerKey,
    foundation::DateTime to) const {
  const ApiVersion version = apiVersion();
  std::optional<CalendarEventCountedListModel> result;
  try {
    // Any other version skips the request and falls through to throwNotImplemented.
    if (version == ApiVersion::v1) {
      const auto api = v1CalendarEventsApi();
      const auto answer =
          co_await api.getCalendarEvents(ownerKey, from, to, CalendarEventFieldConverter::getStringListV1(fields));
      if (answer) result = ExtendedAppModelV1::toAppModel(*answer);
    }
  } catch (...) {
    rethrowIApiException(std::current_exception());
  }
  // This is also reached when v1 returns no answer.
  if (!result) throwNotImplemented("getCalendarEvents");
  co_return std::move(*result);
}

}  // namespace pelmor_connection
