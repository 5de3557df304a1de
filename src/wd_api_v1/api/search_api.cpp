/*
 * Implements SearchApi. searchRecommendedWithHttpInfo sends an authenticated GET to the company's
 * searchRecommended path, and searchRecommended decodes the answer into RecommendedSearchModel
 * through modelResult.
 */
#include "wd_api_v1/api/search_api.h"

#include "wd_api_v1/api/endpoint_support.h"

namespace wd_api_v1 {

SearchApi::SearchApi(std::shared_ptr<ApiClient> apiClient) : apiClient(requireClient(std::move(apiClient))) {}

QCoro::Task<foundation::HttpResponse> SearchApi::searchRecommendedWithHttpInfo(
    const std::string& company, const TextCollection& resourceTypes) const {
  EndpointRequest request{
      .method = "GET",
      .path = expandPath("/companies/{company}/searchRecommended", {{"company", company}}),
      .authenticated = true};
  // resourceTypes is joined with commas into one parameter; when it is std::nullopt, no query
  // parameter is sent.
  appendQueryParams(request.queryParams, "csv", "resourceTypes", resourceTypes);
  return invokeEndpoint(apiClient, std::move(request));
}

QCoro::Task<std::optional<RecommendedSearchModel>> SearchApi::searchRecommended(
    const std::string& company, const TextCollection& resourceTypes) const {
  return modelResult<RecommendedSearchModel>(apiClient,
                                             searchRecommendedWithHttpInfo(company, resourceTypes));
}

}  // namespace wd_api_v1
