#pragma once
// The calendar settings and the signed-in user's calendar events.

#include <vector>

#include <QCoroTask>

#include "foundation/date_time.h"
#include "pelmor_connection/models/calendar_events/model/calendar_event_model.h"
#include "pelmor_connection/models/global_settings/model/calendar_events_settings_model.h"

namespace vidarivoz {

// Below host version 2023.50 both operations give an empty result without a request. Failures of the
// connection pass through unchanged.
class ICalendarEventsService {
 public:
  virtual ~ICalendarEventsService() = default;

  virtual QCoro::Task<pelmor_connection::CalendarEventsSettingsModel> getCalendarEventsSettings() = 0;
  // The events of the signed-in user (LogInBloc's user) that end at or after `from` and start at or before
  // `to`, at most 50, in the server's order.
  virtual QCoro::Task<std::vector<pelmor_connection::CalendarEventModel>> getCalendarEvents(
      foundation::DateTime from, foundation::DateTime to) = 0;
};

}  // namespace vidarivoz
