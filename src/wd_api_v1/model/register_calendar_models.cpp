/*
 * Registers the calendar models in a TypeRegistry: the event list, a single event and the event
 * settings with their category types.
 */
#include "wd_api_v1/deserialize.h"
#include "wd_api_v1/model/calendar_events_list_model.h"
#include "wd_api_v1/model/calendar_events_settings_model.h"
#include "wd_api_v1/model/model_registry.h"

namespace wd_api_v1 {

// Five addModel calls; no enums are registered.
void registerCalendarModels(TypeRegistry& registry) {
  registry.addModel<CalendarEventsListModel>();
  registry.addModel<CalendarEventModel>();
  registry.addModel<CalendarEventsSettingsModel>();
  registry.addModel<CalendarEventsSettingsModelEventCategories>();
  registry.addModel<CalendarEventsSettingsModelEventCategory>();
}

}  // namespace wd_api_v1
