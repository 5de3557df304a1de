/*
 * Implements the employee reads: a list with a fixed limit and optional sort and fields, and one
 * employee by key. Each WithHttpInfo method assembles an authenticated GET and runs it through
 * invokeEndpoint. The matching plain method sends that task to modelResult for EmployeesModel or
 * EmployeeModel.
 */
#include "wd_api_v1/api/employees_api.h"

#include "wd_api_v1/api/endpoint_support.h"

namespace wd_api_v1 {

EmployeesApi::EmployeesApi(std::shared_ptr<ApiClient> apiClient)
    : apiClient(requireClient(std::move(apiClient))) {}

QCoro::Task<foundation::HttpResponse> EmployeesApi::getEmployeesWithHttpInfo(
    const TextCollection& fields, const TextCollection& sort) const {
  EndpointRequest request{.method = "GET", .path = "/employees", .authenticated = true};
  // limit is fixed at 1000, a much larger page than the address and document queries, and is not
  // an argument.
  appendQueryParams(request.queryParams, "", "limit", 1000);
  // sort is appended before fields, the reverse of the argument order of fields, sort.
  appendQueryParams(request.queryParams, "csv", "sort", sort);
  appendQueryParams(request.queryParams, "csv", "fields", fields);
  return invokeEndpoint(apiClient, std::move(request));
}

QCoro::Task<std::optional<EmployeesModel>> EmployeesApi::getEmployees(const TextCollection& fields,
                                                                      const TextCollection& sort) const {
  return modelResult<EmployeesModel>(apiClient, getEmployeesWithHttpInfo(fields, sort));
}

QCoro::Task<foundation::HttpResponse> EmployeesApi::getEmployeeWithHttpInfo(
    const std::string& key, const TextCollection& fields) const {
  // The key fills the one placeholder of /employees/{key}. Only fields is added to the query.
  EndpointRequest request{
      .method = "GET", .path = expandPath("/employees/{key}", {{"key", key}}), .authenticated = true};
  appendQueryParams(request.queryParams, "csv", "fields", fields);
  return invokeEndpoint(apiClient, std::move(request));
}

QCoro::Task<std::optional<EmployeeModel>> EmployeesApi::getEmployee(const std::string& key,
                                                                    const TextCollection& fields) const {
  // Passes the unawaited task to modelResult, which produces the optional EmployeeModel.
  return modelResult<EmployeeModel>(apiClient, getEmployeeWithHttpInfo(key, fields));
}

}  // namespace wd_api_v1
