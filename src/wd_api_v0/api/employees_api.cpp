/*
 * Implements the single-employee read of the v0 client. The WithHttpInfo call sends a GET on
 * /employees/{key} with an optional csv fields list under the oAuth2 scheme. employeesKeyGet
 * decodes that answer as EmployeeModelV2 through Endpoints::modelResult.
 */
#include "wd_api_v0/api/employees_api.h"

#include "wd_api_v0/api/endpoint_support.h"

namespace wd_api_v0 {

EmployeesApi::EmployeesApi(std::shared_ptr<ApiClient> apiClient)
    : apiClient(Endpoints::requireClient(std::move(apiClient))) {}

QCoro::Task<foundation::HttpResponse> EmployeesApi::employeesKeyGetWithHttpInfo(
    const std::string& key, const TextCollection& fields) const {
  EndpointRequest request{
      .method = "GET", .path = expandPath("/employees/{key}", {{"key", key}}), .authNames = v0AuthNames()};
  // This read has no limit parameter, unlike the list reads.
  appendQueryParams(request.queryParams, "csv", "fields", fields);
  return Endpoints::invoke(apiClient, std::move(request));
}

QCoro::Task<std::optional<EmployeeModelV2>> EmployeesApi::employeesKeyGet(
    const std::string& key, const TextCollection& fields) const {
  return Endpoints::modelResult<EmployeeModelV2>(apiClient, employeesKeyGetWithHttpInfo(key, fields));
}

}  // namespace wd_api_v0
