/*
 * Implements the calendar service over the PelmorConnection found in the service locator. Each
 * call first checks the calendar-events version gate. Below that version it returns an empty value
 * and sends no request. Otherwise it forwards the call. Events are filtered by the signed-in
 * user's key and requested with a fixed field list.
 */
#include "vidarivoz/dashboard/infrastructure/calendar_events_service_implementation.h"

#include <string>

#include "foundation/service_locator.h"
#include "pelmor_connection/interface/pelmor_connection.h"
#include "vidarivoz/dashboard/domain/dashboard_version_gates.h"
#include "vidarivoz/login/log_in_bloc.h"

namespace vidarivoz {

using namespace pelmor_connection;

QCoro::Task<CalendarEventsSettingsModel> CalendarEventsService::getCalendarEventsSettings() {
  if (!isVersionGateOpen(calendarEventsVersion))
    co_return CalendarEventsSettingsModel(CalendarEventsSettingsModel::Fields{});
  const auto facade = foundation::ServiceLocator::instance().get<PelmorConnection>();
  co_return co_await facade->globalSettings.getCalendarEventsSettings();
}

QCoro::Task<std::vector<CalendarEventModel>> CalendarEventsService::getCalendarEvents(
    foundation::DateTime from, foundation::DateTime to) {
  if (!isVersionGateOpen(calendarEventsVersion)) co_return std::vector<CalendarEventModel>{};
  auto& locator = foundation::ServiceLocator::instance();
  // The owner filter is the LogInBloc's current user, read each time the call runs.
  std::string ownerKey = locator.get<LogInBloc>()->state().user();
  // Only these eight fields are requested.
  std::vector<CalendarEventField> fields{CalendarEventField::key,           CalendarEventField::eventCategory,
                                         CalendarEventField::subject,       CalendarEventField::ownerKey,
                                         CalendarEventField::startDateTime, CalendarEventField::endDateTime,
                                         CalendarEventField::wholeDayEvent, CalendarEventField::location};
  const auto facade = locator.get<PelmorConnection>();
  const CalendarEventCountedListModel answer =
      co_await facade->calendarEvents.getCalendarEvents(from, std::move(fields), std::move(ownerKey), to);
  // Only the event list of the counted answer is returned; its count is dropped.
  co_return answer.calendarEvents();
}

}  // namespace vidarivoz
