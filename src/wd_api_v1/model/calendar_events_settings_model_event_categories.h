/*
 * Pairs an index string with an optional event category object, forming one element of the
 * eventCategories list. Both keys are optional in the field table, and the nested category has its
 * own table.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/calendar_events_settings_model_event_category.h"

namespace wd_api_v1 {

struct CalendarEventsSettingsModelEventCategories {
  // Kept as text, not a number; nothing here parses it or orders by it.
  std::optional<std::string> index;
  // Nested model whose own members are all optional strings.
  std::optional<CalendarEventsSettingsModelEventCategory> eventCategory;

  static constexpr std::string_view className = "CalendarEventsSettingsModelEventCategories";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("index", &CalendarEventsSettingsModelEventCategories::index),
        fm::optional("eventCategory", &CalendarEventsSettingsModelEventCategories::eventCategory)};
  }

  WD_MODEL_OPERATIONS(CalendarEventsSettingsModelEventCategories)
};

}  // namespace wd_api_v1
