/*
 * Provides the out-of-line record definitions for CalendarEventsSettingsModel through
 * WD_APP_RECORD_DEFINE, with the app model rules included first.
 */
#include "pelmor_connection/models/global_settings/model/calendar_events_settings_model.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(CalendarEventsSettingsModel)

}  // namespace pelmor_connection
