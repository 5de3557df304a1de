#pragma once
// v1 calendar settings to the app calendar settings.

#include <vector>

#include "pelmor_connection/models/global_settings/model/calendar_events_settings_model.h"
#include "wd_api_v1/model/calendar_events_settings_model.h"

namespace pelmor_connection {

namespace ExtendedCalendarEventsSettingsApiV1Model {
// The categories are always a list, possibly empty.
CalendarEventsSettingsModel toAppModel(const wd_api_v1::CalendarEventsSettingsModel& source);
std::vector<CalendarEventsSettingsModelEventCategoryIndexed> getEventCategoriesList(
    const wd_api_v1::CalendarEventsSettingsModel& source);
}  // namespace ExtendedCalendarEventsSettingsApiV1Model

namespace ExtendedCalendarEventsSettingsModelEventCategories {
// The category is null when the entry has none.
CalendarEventsSettingsModelEventCategoryIndexed toAppModel(
    const wd_api_v1::CalendarEventsSettingsModelEventCategories& source);
}  // namespace ExtendedCalendarEventsSettingsModelEventCategories

namespace ExtendedCalendarEventsSettingsModelEventCategoryApiV1Model {
CalendarEventsSettingsModelEventCategory toAppModel(
    const wd_api_v1::CalendarEventsSettingsModelEventCategory& source);
}  // namespace ExtendedCalendarEventsSettingsModelEventCategoryApiV1Model

}  // namespace pelmor_connection
