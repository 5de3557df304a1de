/*
 * Calendar events come from the API alone: the local handler is the not-used one, and the accessor
 * has no rights check of its own, unlike the address and company accessors.
 */
#pragma once

#include <QCoroTask>
#include <string>
#include <utility>
#include <vector>

#include "pelmor_connection/data_accessor/data_accessor.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_calendar_events_handler.h"
#include "pelmor_connection/src/local_database_source/local_database_handlers/local_database_handler.h"

namespace pelmor_connection {

class CalendarEventsDataAccessor : public DataAccessor<LocalDatabaseNotUsedHandler, ApiCalendarEventsHandler> {
 public:
  // Not a coroutine: it returns the handler's task directly, adding no await or check; from and to
  // go as given, fields and ownerKey are moved.
  QCoro::Task<CalendarEventCountedListModel> getCalendarEvents(foundation::DateTime from,
                                                               std::vector<CalendarEventField> fields,
                                                               std::string ownerKey, foundation::DateTime to) const {
    return apiHandler.getCalendarEvents(from, std::move(fields), std::move(ownerKey), to);
  }
};

}  // namespace pelmor_connection
