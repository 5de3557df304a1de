/*
 * Loads the calendar card's data when created and on each refresh pulse of DashboardBloc, where it
 * resets first and then fetches again. A fetch reads the events and then the settings, and emits
 * both with the request status in one state.
 */
#include "vidarivoz/dashboard/dashboard_blocs/calendar_dashboard_bloc.h"

#include <exception>

#include "vidarivoz/dashboard/dashboard_support.h"
#include "vidarivoz/dashboard/domain/dashboard_version_gates.h"

namespace vidarivoz {

using pelmor_connection::CalendarEventModel;
using pelmor_connection::CalendarEventsSettingsModel;

CalendarDashboardBloc::CalendarDashboardBloc(std::shared_ptr<ICalendarEventsService> service,
                                             std::shared_ptr<DashboardBloc> dashboardBloc,
                                             std::shared_ptr<foundation::Clock> clock)
    : Bloc(CalendarDashboardState::initial()), _service(std::move(service)), _clock(std::move(clock)) {
  on<GetCalendarEventsData>(&CalendarDashboardBloc::_onGetCalendarEventsData);
  on<ResetCalendarDashboard>([this](ResetCalendarDashboard) { emit(CalendarDashboardState::initial()); });
  // Listeners also see the resting state of the pulse, with refreshCalled false; only the true
  // state starts a reset and a new fetch.
  _dashboardSubscription = dashboardBloc->listen([this](const DashboardState& dashboard) {
    if (!dashboard.refreshCalled()) return;
    add(ResetCalendarDashboard{});
    add(GetCalendarEventsData{});
  });
  add(GetCalendarEventsData{});
}

// The subscription is cancelled first, so a pulse after close adds no events.
void CalendarDashboardBloc::close() {
  _dashboardSubscription.cancel();
  Bloc::close();
}

QCoro::Task<> CalendarDashboardBloc::_onGetCalendarEventsData(GetCalendarEventsData) {
  // With the version gate closed no request is made and the state stays as it is.
  if (!isVersionGateOpen(calendarEventsVersion)) co_return;
  _requestStatus = ECalendarEventsServiceRequestStatus::eRequestOK;
  // alive() becomes null when the holder is destroyed; the checks after each await stop the work
  // before it touches a destroyed holder.
  const QPointer<const QObject> life = alive();
  std::vector<CalendarEventModel> events = co_await _getCalendarEvents();
  if (life.isNull()) co_return;
  std::optional<CalendarEventsSettingsModel> settings = co_await _getCalendarEventsSettings();
  if (life.isNull()) co_return;
  emit(state().copyWith({.calendarEventsModelList = std::move(events),
                         .calendarEventsSettingsModel = std::move(settings),
                         .eCalendarEventsRequestStatus = _requestStatus}));
}

QCoro::Task<std::vector<CalendarEventModel>> CalendarDashboardBloc::_getCalendarEvents() {
  // Copies of the service and the life pointer keep what this coroutine needs after it resumes.
  const QPointer<const QObject> life = alive();
  const std::shared_ptr<ICalendarEventsService> service = _service;
  const foundation::DateTime today = _clock->now().toLocal();
  // Local midnight of today; with 604'800 seconds, 604'800'000'000 microseconds, the window ends
  // seven days later.
  const foundation::DateTime from = foundation::DateTime::local(today.year(), today.month(), today.day());
  const foundation::DateTime to = from.addMicroseconds(windowSeconds * 1'000'000);
  std::exception_ptr failure;
  try {
    co_return co_await service->getCalendarEvents(from, to);
  } catch (...) {
    failure = std::current_exception();
  }
  // The callback changes _requestStatus only while the holder is still alive.
  dashboardHandleFailure(failure, [this, life] {
    if (!life.isNull()) _requestStatus = ECalendarEventsServiceRequestStatus::eForbidden;
  });
  // On failure the card gets an empty list, and the settings are still fetched after it.
  co_return std::vector<CalendarEventModel>{};
}

QCoro::Task<std::optional<CalendarEventsSettingsModel>> CalendarDashboardBloc::_getCalendarEventsSettings() {
  const std::shared_ptr<ICalendarEventsService> service = _service;
  std::exception_ptr failure;
  try {
    co_return co_await service->getCalendarEventsSettings();
  } catch (...) {
    failure = std::current_exception();
  }
  dashboardHandleFailure(failure);
  // On failure the settings are none.
  co_return std::nullopt;
}

}  // namespace vidarivoz
