/*
 * Implements the calendar-events query. getCalendarEventsWithHttpInfo fills an authenticated GET
 * with a fixed limit, the owner, the two time bounds and an optional fields list.
 * getCalendarEvents passes that task to modelResult to obtain a CalendarEventsListModel.
 */
#include "wd_api_v1/api/calendar_events_api.h"

#include "wd_api_v1/api/endpoint_support.h"

namespace wd_api_v1 {

CalendarEventsApi::CalendarEventsApi(std::shared_ptr<ApiClient> apiClient)
    : apiClient(requireClient(std::move(apiClient))) {}

QCoro::Task<foundation::HttpResponse> CalendarEventsApi::getCalendarEventsWithHttpInfo(
    const std::string& ownerKey, const foundation::DateTime& endDateTimeGte,
    const foundation::DateTime& startDateTimeLte, const TextCollection& fields) const {
  // The path has no placeholder, so it is used as written; the owner travels in the query instead.
  EndpointRequest request{.method = "GET", .path = "/calendarEvents", .authenticated = true};
  // limit is fixed at 50 and the caller cannot change it.
  appendQueryParams(request.queryParams, "", "limit", 50);
  appendQueryParams(request.queryParams, "", "ownerKey", ownerKey);
  // The dotted names are passed as they stand. The two bounds form a window: ending at or after
  // one time and starting at or before the other.
  appendQueryParams(request.queryParams, "", "endDateTime.gte", endDateTimeGte);
  appendQueryParams(request.queryParams, "", "startDateTime.lte", startDateTimeLte);
  appendQueryParams(request.queryParams, "csv", "fields", fields);
  return invokeEndpoint(apiClient, std::move(request));
}

QCoro::Task<std::optional<CalendarEventsListModel>> CalendarEventsApi::getCalendarEvents(
    const std::string& ownerKey, const foundation::DateTime& endDateTimeGte,
    const foundation::DateTime& startDateTimeLte, const TextCollection& fields) const {
  // The same arguments go straight through to the WithHttpInfo call, whose unawaited task
  // modelResult turns into the list model.
  return modelResult<CalendarEventsListModel>(
      apiClient, getCalendarEventsWithHttpInfo(ownerKey, endDateTimeGte, startDateTimeLte, fields));
}

}  // namespace wd_api_v1
