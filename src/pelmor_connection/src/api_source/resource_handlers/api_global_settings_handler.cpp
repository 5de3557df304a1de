/*
 * Fetches the calendar-events settings through the v1 global-settings endpoint and converts the
 * answer to the app model. Request failures leave through rethrowIApiException, and any version
 * other than v1 fails as not implemented.
 */
#include "pelmor_connection/src/api_source/resource_handlers/api_global_settings_handler.h"

#include <optional>

#include "pelmor_connection/models/global_settings/model/calendar_events_settings_model_v1_extensions.h"

namespace pelmor_connection {

QCoro::Task<CalendarEventsSettingsModel> ApiGlobalSettingsHandler::getCalendarEventsSettings() const {
  const ApiVersion version = apiVersion();
  std::optional<CalendarEventsSettingsModel> result;
  try {
    if (version == ApiVersion::v1) {
      const auto api = v1GlobalSettingsApi();
      const auto answer = co_await api.getCalendarEventsSettings();
      if (answer) result = ExtendedCalendarEventsSettingsApiV1Model::toAppModel(*answer);
    }
  } catch (...) {
    rethrowIApiException(std::current_exception());
  }
  // Reached with no result both under v0 and for an empty v1 answer; it sits outside the try, so
  // this failure is never converted.
  if (!result) throwNotImplemented("getCalendarEventsSettings");
  co_return std::move(*result);
}

}  // namespace pelmor_connection
