/*
 * Holds calendar settings as a record with a single optional list of indexed event categories.
 * Fields is both the constructor argument and the field table: fieldTable lists that member under
 * the name "eventCategories" and marks it optional. The accessor returns a reference into the
 * stored Fields.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/global_settings/submodels/calendar_events_settings_model_event_category_indexed.h"

namespace pelmor_connection {

// The calendar settings: the event categories that give events their colours (null when not given).
class CalendarEventsSettingsModel {
 public:
  struct Fields {
    // An absent list and an empty list are different states here; the v1 conversion always stores
    // an engaged list.
    std::optional<std::vector<CalendarEventsSettingsModelEventCategoryIndexed>> eventCategories;

    static constexpr std::string_view className = "CalendarEventsSettingsModel";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::optional("eventCategories", &Fields::eventCategories)};
    }
  };

  // Settings without categories.
  CalendarEventsSettingsModel() : _fields{} {}
  // Takes Fields by value and moves it in, so a temporary list is moved rather than copied.
  explicit CalendarEventsSettingsModel(Fields fields) : _fields(std::move(fields)) {}

  const std::optional<std::vector<CalendarEventsSettingsModelEventCategoryIndexed>>& eventCategories() const {
    return _fields.eventCategories;
  }

  WD_APP_RECORD_OPERATIONS(CalendarEventsSettingsModel)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
