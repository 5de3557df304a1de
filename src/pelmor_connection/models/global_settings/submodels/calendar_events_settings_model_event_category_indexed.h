/*
 * Pairs a server-given index with an optional event category; this is the element type of the
 * calendar settings list. Both parts are optional, so an entry may carry an index but no category,
 * which is what the v1 conversion produces when the nested category is missing. Fields is both the
 * constructor argument and the field table, listing index before eventCategory.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/global_settings/submodels/calendar_events_settings_model_event_category.h"

namespace pelmor_connection {

// An event category with the index the server gives it.
class CalendarEventsSettingsModelEventCategoryIndexed {
 public:
  struct Fields {
    // Kept as text, exactly as received; nothing here parses the index or sorts by it.
    std::optional<std::string> index;
    std::optional<CalendarEventsSettingsModelEventCategory> eventCategory;

    static constexpr std::string_view className = "CalendarEventsSettingsModelEventCategoryIndexed";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::optional("index", &Fields::index),
                        fm::optional("eventCategory", &Fields::eventCategory)};
    }
  };

  explicit CalendarEventsSettingsModelEventCategoryIndexed(Fields fields) : _fields(std::move(fields)) {}

  const std::optional<std::string>& index() const { return _fields.index; }
  const std::optional<CalendarEventsSettingsModelEventCategory>& eventCategory() const {
    return _fields.eventCategory;
  }

  WD_APP_RECORD_OPERATIONS(CalendarEventsSettingsModelEventCategoryIndexed)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
