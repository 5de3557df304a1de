#pragma once
// The display form of one calendar event and how it is made from the calendar card's state.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QRgb>

#include "foundation/date_time.h"
#include "pelmor_connection/models/calendar_events/model/calendar_event_model.h"
#include "vidarivoz/dashboard/dashboard_blocs/calendar_dashboard_state.h"

namespace vidarivoz {

struct WdEventObject {
  std::string key;
  foundation::DateTime start;  // local time
  foundation::DateTime end;    // local time
  bool isWholeDay = false;
  std::string subject;
  std::string location;
  QRgb color = 0xFFFFFFFF;

  bool operator==(const WdEventObject&) const = default;
};

class CalendarDashboardStateUtility {
 public:
  CalendarDashboardStateUtility() = delete;

  static constexpr QRgb defaultEventColor = 0xFFFFFFFF;

  // The state's events in order, leaving out those without key, start or end; none while not loaded.
  static std::optional<std::vector<WdEventObject>> getWdEventObjectListFromState(
      const CalendarDashboardState& state);
  // None when the event has no key, start or end.
  static std::optional<WdEventObject> getWdEventObject(const CalendarDashboardState& state,
                                                       const pelmor_connection::CalendarEventModel& event);
  // The colour of the last category of the settings named like the event's category that has a colour;
  // white without settings or without such a category.
  static QRgb getEventColorFromSettings(const CalendarDashboardState& state,
                                        const pelmor_connection::CalendarEventModel& event);
  // "#RRGGBB" or "RRGGBB" to the opaque colour (the low 32 bits of "ff" followed by the digits); white for
  // a text that is no hexadecimal number.
  static QRgb getColorFromHexString(std::string_view text);
};

// The events of one day of the calendar card, ordered by start.
struct CalendarDaySection {
  foundation::DateTime day;  // local midnight
  std::vector<WdEventObject> events;
};

// The day sections of the week from `today` (any time of the current local day) on: every event listed
// under the local day on which it starts, days without events left out, days in order. Empty when none
// of the seven days has an event.
std::vector<CalendarDaySection> calendarWeekSections(const std::vector<WdEventObject>& events,
                                                     const foundation::DateTime& today);

}  // namespace vidarivoz
