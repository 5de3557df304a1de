#pragma once

#include <string>
#include <vector>

#include <QCoroTask>

#include "foundation/date_time.h"
#include "pelmor_connection/models/calendar_events/enums/calendar_event_field_enum.h"
#include "pelmor_connection/models/calendar_events/model/calendar_event_counted_list_model.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_handler.h"

namespace pelmor_connection {

class ApiCalendarEventsHandler : public ApiHandler {
 public:
  // v1 only: at most 50 events of the owner that end at or after `from` and start at or before `to`.
  QCoro::Task<CalendarEventCountedListModel> getCalendarEvents(foundation::DateTime from,
                                                               std::vector<CalendarEventField> fields,
                                                               std::string ownerKey, foundation::DateTime to) const;
};

}  // namespace pelmor_connection
