#pragma once
// The events of CalendarDashboardBloc.

#include <string>
#include <variant>

namespace vidarivoz {

// Fetch the coming week's events, then the calendar settings.
struct GetCalendarEventsData {
  bool operator==(const GetCalendarEventsData&) const = default;
  std::string toString() const;
};

// Back to "not loaded".
struct ResetCalendarDashboard {
  bool operator==(const ResetCalendarDashboard&) const = default;
  std::string toString() const;
};

using CalendarDashboardEvent = std::variant<GetCalendarEventsData, ResetCalendarDashboard>;

}  // namespace vidarivoz
