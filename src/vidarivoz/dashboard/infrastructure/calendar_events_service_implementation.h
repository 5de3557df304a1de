#pragma once
// The calendar settings and events through the PelmorConnection of the service locator.

#include "vidarivoz/dashboard/domain/i_calendar_events_service.h"

namespace vidarivoz {

class CalendarEventsService : public ICalendarEventsService {
 public:
  QCoro::Task<pelmor_connection::CalendarEventsSettingsModel> getCalendarEventsSettings() override;
  QCoro::Task<std::vector<pelmor_connection::CalendarEventModel>> getCalendarEvents(
      foundation::DateTime from, foundation::DateTime to) override;
};

}  // namespace vidarivoz
