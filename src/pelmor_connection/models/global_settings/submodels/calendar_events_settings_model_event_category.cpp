/*
 * Provides the out-of-line record definitions for CalendarEventsSettingsModelEventCategory through
 * WD_APP_RECORD_DEFINE.
 */
#include "pelmor_connection/models/global_settings/submodels/calendar_events_settings_model_event_category.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(CalendarEventsSettingsModelEventCategory)

}  // namespace pelmor_connection
