/*
 * Implements two company reads, the full list and one company by name. Each WithHttpInfo method
 * assembles an authenticated GET with an optional csv fields list and passes it to invokeEndpoint.
 * Each plain method feeds that task to modelResult for CompanyListModel or CompanyModel
 * respectively.
 */
#include "wd_api_v1/api/companies_api.h"

#include "wd_api_v1/api/endpoint_support.h"

namespace wd_api_v1 {

CompaniesApi::CompaniesApi(std::shared_ptr<ApiClient> apiClient)
    : apiClient(requireClient(std::move(apiClient))) {}

QCoro::Task<foundation::HttpResponse> CompaniesApi::getCompaniesWithHttpInfo(
    const TextCollection& fields) const {
  // Unlike the addresses and documents queries, the list request sends no limit parameter at all.
  EndpointRequest request{.method = "GET", .path = "/companies", .authenticated = true};
  appendQueryParams(request.queryParams, "csv", "fields", fields);
  return invokeEndpoint(apiClient, std::move(request));
}

QCoro::Task<std::optional<CompanyListModel>> CompaniesApi::getCompanies(const TextCollection& fields) const {
  return modelResult<CompanyListModel>(apiClient, getCompaniesWithHttpInfo(fields));
}

QCoro::Task<foundation::HttpResponse> CompaniesApi::getCompanyWithHttpInfo(
    const std::string& company, const TextCollection& fields) const {
  // expandPath fills the {company} placeholder from the one-entry name map. The rest of the
  // request matches the list call.
  EndpointRequest request{.method = "GET",
                          .path = expandPath("/companies/{company}", {{"company", company}}),
                          .authenticated = true};
  appendQueryParams(request.queryParams, "csv", "fields", fields);
  return invokeEndpoint(apiClient, std::move(request));
}

QCoro::Task<std::optional<CompanyModel>> CompaniesApi::getCompany(const std::string& company,
                                                                  const TextCollection& fields) const {
  // The task is handed over unawaited, so modelResult decides how the response becomes a
  // CompanyModel.
  return modelResult<CompanyModel>(apiClient, getCompanyWithHttpInfo(company, fields));
}

}  // namespace wd_api_v1
