/*
 * Declares the handler that reads calendar-events settings; its one coroutine answers only under
 * API version v1.
 */
#pragma once

#include <QCoroTask>

#include "pelmor_connection/models/global_settings/model/calendar_events_settings_model.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_handler.h"

namespace pelmor_connection {

class ApiGlobalSettingsHandler : public ApiHandler {
 public:
  // v1 only.
  QCoro::Task<CalendarEventsSettingsModel> getCalendarEventsSettings() const;
};

}  // namespace pelmor_connection
