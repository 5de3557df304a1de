/*
 * Implements GlobalSettingsApi as one authenticated GET of the calendar-events settings. The
 * WithHttpInfo method returns the raw answer, and the other method decodes it into
 * CalendarEventsSettingsModel.
 */
#include "wd_api_v1/api/global_settings_api.h"

#include "wd_api_v1/api/endpoint_support.h"

namespace wd_api_v1 {

GlobalSettingsApi::GlobalSettingsApi(std::shared_ptr<ApiClient> apiClient)
    : apiClient(requireClient(std::move(apiClient))) {}

QCoro::Task<foundation::HttpResponse> GlobalSettingsApi::getCalendarEventsSettingsWithHttpInfo() const {
  return invokeEndpoint(apiClient,
                        {.method = "GET", .path = "/globalSettings/calendarEvents", .authenticated = true});
}

QCoro::Task<std::optional<CalendarEventsSettingsModel>> GlobalSettingsApi::getCalendarEventsSettings() const {
  // modelResult applies the status and decoding rules to the raw request.
  return modelResult<CalendarEventsSettingsModel>(apiClient, getCalendarEventsSettingsWithHttpInfo());
}

}  // namespace wd_api_v1
