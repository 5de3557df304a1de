#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QCoroTask>

#include "foundation/date_time.h"
#include "foundation/http_response.h"
#include "wd_api_v1/api_helper.h"
#include "wd_api_v1/model/calendar_events_list_model.h"

namespace wd_api_v1 {

class ApiClient;

// An employee's calendar events.
class CalendarEventsApi {
 public:
  explicit CalendarEventsApi(std::shared_ptr<ApiClient> apiClient);

  // Carries every call; set at construction.
  const std::shared_ptr<ApiClient> apiClient;

  // GET /calendarEvents?limit=50&ownerKey&endDateTime.gte&startDateTime.lte&fields: the events that end at
  // or after endDateTimeGte and start at or before startDateTimeLte. Both are sent as the caller holds them
  // (a local value without zone designator, a UTC value with "Z").
  QCoro::Task<foundation::HttpResponse> getCalendarEventsWithHttpInfo(
      const std::string& ownerKey, const foundation::DateTime& endDateTimeGte,
      const foundation::DateTime& startDateTimeLte, const TextCollection& fields = std::nullopt) const;
  QCoro::Task<std::optional<CalendarEventsListModel>> getCalendarEvents(
      const std::string& ownerKey, const foundation::DateTime& endDateTimeGte,
      const foundation::DateTime& startDateTimeLte, const TextCollection& fields = std::nullopt) const;
};

}  // namespace wd_api_v1
