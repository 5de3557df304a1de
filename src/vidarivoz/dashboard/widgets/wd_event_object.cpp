/*
 * Turns the calendar state into event objects and groups them into the seven days starting today.
 * An event without a key, a start or an end is dropped. The events that are kept get local times,
 * an empty subject or location where one is missing, and a colour looked up by category name in
 * the settings. calendarWeekSections files each event under the local day it starts on, sorts each
 * day by start time, and gives a section for each day that has events.
 */
#include "vidarivoz/dashboard/widgets/wd_event_object.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace vidarivoz {

namespace pc = pelmor_connection;

std::optional<std::vector<WdEventObject>> CalendarDashboardStateUtility::getWdEventObjectListFromState(
    const CalendarDashboardState& state) {
  const auto& events = state.calendarEventsModelList();
  // An unloaded list stays none; a loaded list whose events were all dropped gives an empty
  // vector.
  if (!events) return std::nullopt;
  std::vector<WdEventObject> objects;
  objects.reserve(events->size());
  for (const pc::CalendarEventModel& event : *events) {
    if (std::optional<WdEventObject> object = getWdEventObject(state, event)) objects.push_back(*object);
  }
  return objects;
}

std::optional<WdEventObject> CalendarDashboardStateUtility::getWdEventObject(
    const CalendarDashboardState& state, const pc::CalendarEventModel& event) {
  if (!event.key() || !event.startDateTime() || !event.endDateTime()) return std::nullopt;
  return WdEventObject{.key = *event.key(),
                       .start = event.startDateTime()->toLocal(),
                       .end = event.endDateTime()->toLocal(),
                       .isWholeDay = event.wholeDayEvent().value_or(false),
                       .subject = event.subject().value_or(""),
                       .location = event.location().value_or(""),
                       .color = getEventColorFromSettings(state, event)};
}

QRgb CalendarDashboardStateUtility::getEventColorFromSettings(const CalendarDashboardState& state,
                                                              const pc::CalendarEventModel& event) {
  const auto& settings = state.calendarEventsSettingsModel();
  if (!settings || !settings->eventCategories()) return defaultEventColor;
  QRgb color = defaultEventColor;
  // Every category is scanned and a later match overwrites an earlier one, so the last matching
  // category that has a colour wins.
  for (const auto& entry : *settings->eventCategories()) {
    const auto& category = entry.eventCategory();
    if (!category || !event.eventCategory() || !category->name()) continue;
    if (*category->name() == *event.eventCategory() && category->color()) {
      color = getColorFromHexString(*category->color());
    }
  }
  return color;
}

QRgb CalendarDashboardStateUtility::getColorFromHexString(std::string_view text) {
  std::string digits(text);
  // Only the first '#' is removed, so "#1a2b3c" becomes "1a2b3c"; a second '#' fails the digit
  // check below.
  if (const auto hash = digits.find('#'); hash != std::string::npos) digits.erase(hash, 1);
  // Prefixing "ff" makes six digits opaque: "1a2b3c" gives 0xFF1A2B3C. Eight digits such as
  // "80112233" become "ff80112233", and the mask below keeps 0x80112233.
  digits.insert(0, "ff");
  // A 64-bit number holds at most 16 hexadecimal digits.
  if (digits.size() > 16) return defaultEventColor;
  uint64_t value = 0;
  for (const char c : digits) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return defaultEventColor;
    }
    value = value * 16 + static_cast<uint64_t>(digit);
  }
  return static_cast<QRgb>(value & 0xFFFFFFFFu);
}

namespace {

foundation::DateTime localMidnight(const foundation::DateTime& time) {
  const foundation::DateTime local = time.toLocal();
  return foundation::DateTime::local(local.year(), local.month(), local.day());
}

}  // namespace

std::vector<CalendarDaySection> calendarWeekSections(const std::vector<WdEventObject>& events,
                                                     const foundation::DateTime& today) {
  // Each event under the day it starts on, in list order.
  std::map<int64_t, std::vector<WdEventObject>> days;
  for (const WdEventObject& event : events) {
    // Keyed by the local midnight of the start in microseconds. Events from before today or after
    // the week stay in the map but are never looked up.
    days[localMidnight(event.start).microsecondsSinceEpoch()].push_back(event);
  }
  for (auto& [day, dayEvents] : days) {
    // A stable sort keeps the list order among events that start at the same time.
    std::stable_sort(dayEvents.begin(), dayEvents.end(), [](const WdEventObject& a, const WdEventObject& b) {
      return a.start.isBefore(b.start);
    });
  }
  const foundation::DateTime local = today.toLocal();
  std::vector<CalendarDaySection> sections;
  for (int i = 0; i < 7; ++i) {
    // Each day is built the same way as the keys above, as local midnight, so the lookup matches
    // exactly.
    const foundation::DateTime day =
        foundation::DateTime::local(local.year(), local.month(), local.day() + i);
    const auto found = days.find(day.microsecondsSinceEpoch());
    // A day without events gets no section, so the result holds zero to seven sections.
    if (found == days.end() || found->second.empty()) continue;
    sections.push_back({day, found->second});
  }
  return sections;
}

}  // namespace vidarivoz
