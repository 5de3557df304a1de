/*
 * Describes a single calendar event category by name, description and color. Each is an optional
 * string, bound to a JSON key of the same spelling.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"

namespace wd_api_v1 {

struct CalendarEventsSettingsModelEventCategory {
  std::optional<std::string> name;
  std::optional<std::string> description;
  // Stored as an opaque string; no color format is checked here.
  std::optional<std::string> color;

  static constexpr std::string_view className = "CalendarEventsSettingsModelEventCategory";
  // Each key string must match the JSON name exactly, and the entries follow declaration order.
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("name", &CalendarEventsSettingsModelEventCategory::name),
        fm::optional("description", &CalendarEventsSettingsModelEventCategory::description),
        fm::optional("color", &CalendarEventsSettingsModelEventCategory::color)};
  }

  WD_MODEL_OPERATIONS(CalendarEventsSettingsModelEventCategory)
};

}  // namespace wd_api_v1
