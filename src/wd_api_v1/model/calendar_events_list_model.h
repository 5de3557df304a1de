/*
 * Holds a list of calendar events plus count and totalCount. The field table binds each JSON key
 * string to the member it fills, and the struct ends with the WD_MODEL_OPERATIONS expansion.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/calendar_event_model.h"

namespace wd_api_v1 {

struct CalendarEventsListModel {
  std::vector<CalendarEventModel> calendarEvents;
  // Plain int64_t rather than optional, so an instance built without input reads 0. The table
  // lists both counters with fm::required, unlike the list.
  int64_t count = 0;
  int64_t totalCount = 0;

  static constexpr std::string_view className = "CalendarEventsListModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::list("calendarEvents", &CalendarEventsListModel::calendarEvents),
        fm::required("count", &CalendarEventsListModel::count),
        fm::required("totalCount", &CalendarEventsListModel::totalCount)};
  }

  WD_MODEL_OPERATIONS(CalendarEventsListModel)
};

}  // namespace wd_api_v1
