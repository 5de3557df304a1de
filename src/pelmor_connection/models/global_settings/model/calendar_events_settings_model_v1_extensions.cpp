/*
 * Converts a v1 calendar settings payload into the app records in three layers. The settings
 * converter builds the category list, each list entry goes through the indexed-category converter,
 * and that converter passes the nested category, when present, to the category converter. Each
 * layer copies values across as they are, without checking or reformatting them.
 */
#include "pelmor_connection/models/global_settings/model/calendar_events_settings_model_v1_extensions.h"

#include <optional>

namespace pelmor_connection {

CalendarEventsSettingsModel ExtendedCalendarEventsSettingsApiV1Model::toAppModel(
    const wd_api_v1::CalendarEventsSettingsModel& source) {
  return CalendarEventsSettingsModel({.eventCategories = getEventCategoriesList(source)});
}

std::vector<CalendarEventsSettingsModelEventCategoryIndexed>
ExtendedCalendarEventsSettingsApiV1Model::getEventCategoriesList(
    const wd_api_v1::CalendarEventsSettingsModel& source) {
  std::vector<CalendarEventsSettingsModelEventCategoryIndexed> entries;
  // Reserves the source size up front. The output keeps source order and has one entry per source
  // entry, with duplicates kept.
  entries.reserve(source.eventCategories.size());
  for (const auto& entry : source.eventCategories) {
    entries.push_back(ExtendedCalendarEventsSettingsModelEventCategories::toAppModel(entry));
  }
  return entries;
}

CalendarEventsSettingsModelEventCategoryIndexed
ExtendedCalendarEventsSettingsModelEventCategories::toAppModel(
    const wd_api_v1::CalendarEventsSettingsModelEventCategories& source) {
  std::optional<CalendarEventsSettingsModelEventCategory> category;
  // A missing nested category stays absent rather than becoming an empty category, so the entry's
  // index is still kept.
  if (source.eventCategory) {
    category = ExtendedCalendarEventsSettingsModelEventCategoryApiV1Model::toAppModel(*source.eventCategory);
  }
  return CalendarEventsSettingsModelEventCategoryIndexed(
      {.index = source.index, .eventCategory = std::move(category)});
}

// Name, description and color are copied unchanged, so a color keeps or lacks its leading "#"
// exactly as received.
CalendarEventsSettingsModelEventCategory
ExtendedCalendarEventsSettingsModelEventCategoryApiV1Model::toAppModel(
    const wd_api_v1::CalendarEventsSettingsModelEventCategory& source) {
  return CalendarEventsSettingsModelEventCategory(
      {.name = source.name, .description = source.description, .color = source.color});
}

}  // namespace pelmor_connection
