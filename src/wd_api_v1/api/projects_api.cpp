/*
 * Implements ProjectsApi's project listing. getProjectsWithHttpInfo builds an authenticated GET on
 * the company's projects path and adds query parameters. getProjects passes that raw answer to
 * modelResult to get a ProjectListModel.
 */
#include "wd_api_v1/api/projects_api.h"

#include "wd_api_v1/api/endpoint_support.h"

namespace wd_api_v1 {

ProjectsApi::ProjectsApi(std::shared_ptr<ApiClient> apiClient)
    : apiClient(requireClient(std::move(apiClient))) {}

QCoro::Task<foundation::HttpResponse> ProjectsApi::getProjectsWithHttpInfo(const std::string& company,
                                                                           const TextCollection& fields,
                                                                           const TextCollection& projectType,
                                                                           const TextCollection& sort) const {
  EndpointRequest request{.method = "GET",
                          .path = expandPath("/companies/{company}/projects", {{"company", company}}),
                          .authenticated = true};
  // limit is fixed at 5 for every call. It is a single value, so the empty collection format plays
  // no part.
  appendQueryParams(request.queryParams, "", "limit", 5);
  // Parameters are appended in this order (limit, projectType, sort, fields), not in argument
  // order. An absent collection adds nothing, and {"a","b"} becomes one projectType parameter
  // whose value is a,b before encoding.
  appendQueryParams(request.queryParams, "csv", "projectType", projectType);
  appendQueryParams(request.queryParams, "csv", "sort", sort);
  appendQueryParams(request.queryParams, "csv", "fields", fields);
  return invokeEndpoint(apiClient, std::move(request));
}

QCoro::Task<std::optional<ProjectListModel>> ProjectsApi::getProjects(const std::string& company,
                                                                      const TextCollection& fields,
                                                                      const TextCollection& projectType,
                                                                      const TextCollection& sort) const {
  return modelResult<ProjectListModel>(apiClient,
                                       getProjectsWithHttpInfo(company, fields, projectType, sort));
}

}  // namespace wd_api_v1
