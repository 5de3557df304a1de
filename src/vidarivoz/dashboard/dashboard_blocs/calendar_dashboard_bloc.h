#pragma once
// The calendar card's data: from host version 2023.50 on, the signed-in user's events from today 00:00
// local time for seven days, then the calendar settings. Fetches when created and again after a reset on
// every refresh pulse of DashboardBloc. A 403 on the events gives an empty list with eForbidden; a failing
// settings request leaves the settings none.

#include <memory>
#include <optional>
#include <vector>

#include "foundation/clock.h"
#include "foundation/state_holder.h"
#include "vidarivoz/dashboard/dashboard_bloc.h"
#include "vidarivoz/dashboard/dashboard_blocs/calendar_dashboard_event.h"
#include "vidarivoz/dashboard/dashboard_blocs/calendar_dashboard_state.h"
#include "vidarivoz/dashboard/domain/i_calendar_events_service.h"

namespace vidarivoz {

class CalendarDashboardBloc : public foundation::Bloc<CalendarDashboardEvent, CalendarDashboardState> {
 public:
  // The length of the window of events asked for.
  static constexpr int64_t windowSeconds = 604'800;

  // Sends the first GetCalendarEventsData. "Today" comes from the clock.
  CalendarDashboardBloc(std::shared_ptr<ICalendarEventsService> service,
                        std::shared_ptr<DashboardBloc> dashboardBloc,
                        std::shared_ptr<foundation::Clock> clock = foundation::systemClock());

  // Ends the subscription to DashboardBloc, then closes the holder.
  void close();

 private:
  QCoro::Task<> _onGetCalendarEventsData(GetCalendarEventsData event);
  QCoro::Task<std::vector<pelmor_connection::CalendarEventModel>> _getCalendarEvents();
  QCoro::Task<std::optional<pelmor_connection::CalendarEventsSettingsModel>> _getCalendarEventsSettings();

  std::shared_ptr<ICalendarEventsService> _service;
  std::shared_ptr<foundation::Clock> _clock;
  foundation::Subscription _dashboardSubscription;
  // Shared by overlapping fetches: each sets eRequestOK when it starts, a 403 in any sets eForbidden.
  ECalendarEventsServiceRequestStatus _requestStatus = ECalendarEventsServiceRequestStatus::eRequestOK;
};

}  // namespace vidarivoz
