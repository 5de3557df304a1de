/*
 * Implements the project list read of the v0 client, built like the document list. It sends a GET
 * on /firms/{firm}/projects_v2 with the limit fixed at 5, optional csv type and fields lists, and
 * a single sort value, all through Endpoints::invoke. firmsFirmProjectsV2Get hands that request
 * task to Endpoints::modelResult, which decodes a ProjectListModelV2.
 */
#include "wd_api_v0/api/projects_api.h"

#include "wd_api_v0/api/endpoint_support.h"

namespace wd_api_v0 {

ProjectsApi::ProjectsApi(std::shared_ptr<ApiClient> apiClient)
    : apiClient(Endpoints::requireClient(std::move(apiClient))) {}

QCoro::Task<foundation::HttpResponse> ProjectsApi::firmsFirmProjectsV2GetWithHttpInfo(
    const std::string& firm, const TextCollection& type, const std::optional<std::string>& sort,
    const TextCollection& fields) const {
  EndpointRequest request{.method = "GET",
                          .path = expandPath("/firms/{firm}/projects_v2", {{"firm", firm}}),
                          .authNames = v0AuthNames()};
  // The limit is fixed at 5; no argument changes it.
  appendQueryParams(request.queryParams, "", "limit", 5);
  appendQueryParams(request.queryParams, "csv", "type", type);
  appendQueryParams(request.queryParams, "", "sort", sort);
  appendQueryParams(request.queryParams, "csv", "fields", fields);
  return Endpoints::invoke(apiClient, std::move(request));
}

QCoro::Task<std::optional<ProjectListModelV2>> ProjectsApi::firmsFirmProjectsV2Get(
    const std::string& firm, const TextCollection& type, const std::optional<std::string>& sort,
    const TextCollection& fields) const {
  return Endpoints::modelResult<ProjectListModelV2>(
      apiClient, firmsFirmProjectsV2GetWithHttpInfo(firm, type, sort, fields));
}

}  // namespace wd_api_v0
