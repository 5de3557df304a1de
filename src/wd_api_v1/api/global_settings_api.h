#pragma once

#include <memory>
#include <optional>

#include <QCoroTask>

#include "foundation/http_response.h"
#include "wd_api_v1/model/calendar_events_settings_model.h"

namespace wd_api_v1 {

class ApiClient;

// Settings the server keeps for all companies.
class GlobalSettingsApi {
 public:
  explicit GlobalSettingsApi(std::shared_ptr<ApiClient> apiClient);

  // Carries every call; set at construction.
  const std::shared_ptr<ApiClient> apiClient;

  // GET /globalSettings/calendarEvents
  QCoro::Task<foundation::HttpResponse> getCalendarEventsSettingsWithHttpInfo() const;
  QCoro::Task<std::optional<CalendarEventsSettingsModel>> getCalendarEventsSettings() const;
};

}  // namespace wd_api_v1
