/*
 * Wraps the list of event category entries for calendar event settings. The field table maps the
 * single JSON key eventCategories onto the vector member.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/calendar_events_settings_model_event_categories.h"

namespace wd_api_v1 {

struct CalendarEventsSettingsModel {
  // Empty by default. Because it is a vector rather than an optional, the struct itself cannot
  // tell an empty list from no list.
  std::vector<CalendarEventsSettingsModelEventCategories> eventCategories;

  static constexpr std::string_view className = "CalendarEventsSettingsModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::list("eventCategories", &CalendarEventsSettingsModel::eventCategories)};
  }

  WD_MODEL_OPERATIONS(CalendarEventsSettingsModel)
};

}  // namespace wd_api_v1
