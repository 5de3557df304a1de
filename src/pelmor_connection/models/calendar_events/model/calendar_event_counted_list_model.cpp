/*
 * Defines the declared record operations for a page of calendar events.
 */
#include "pelmor_connection/models/calendar_events/model/calendar_event_counted_list_model.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(CalendarEventCountedListModel)

}  // namespace pelmor_connection
