/*
 * Defines the declared record operations for a calendar event.
 */
#include "pelmor_connection/models/calendar_events/model/calendar_event_model.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(CalendarEventModel)

}  // namespace pelmor_connection
