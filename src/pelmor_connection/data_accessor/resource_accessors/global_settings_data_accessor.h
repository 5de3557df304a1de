/*
 * Reaches the global settings through the server only. The local database side is the not-used
 * handler.
 */
#pragma once

#include <QCoroTask>

#include "pelmor_connection/data_accessor/data_accessor.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_global_settings_handler.h"
#include "pelmor_connection/src/local_database_source/local_database_handlers/local_database_handler.h"

namespace pelmor_connection {

class GlobalSettingsDataAccessor : public DataAccessor<LocalDatabaseNotUsedHandler, ApiGlobalSettingsHandler> {
 public:
  // Forwards straight to the API handler. There is no offline fallback here.
  QCoro::Task<CalendarEventsSettingsModel> getCalendarEventsSettings() const {
    return apiHandler.getCalendarEventsSettings();
  }
};

}  // namespace pelmor_connection
