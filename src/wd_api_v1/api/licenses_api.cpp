/*
 * Implements LicensesApi: a GET of one licence's server info, with the licence encoded into the
 * path, which getServerInfo decodes into ServerInfoModel.
 */
#include "wd_api_v1/api/licenses_api.h"

#include "wd_api_v1/api/endpoint_support.h"

namespace wd_api_v1 {

LicensesApi::LicensesApi(std::shared_ptr<ApiClient> apiClient)
    : apiClient(requireClient(std::move(apiClient))) {}

QCoro::Task<foundation::HttpResponse> LicensesApi::getServerInfoWithHttpInfo(
    const std::string& license) const {
  // authenticated stays at its default of false here, so this request names no auth scheme.
  return invokeEndpoint(
      apiClient,
      {.method = "GET", .path = expandPath("/licenses/{license}/serverInfo", {{"license", license}})});
}

QCoro::Task<std::optional<ServerInfoModel>> LicensesApi::getServerInfo(const std::string& license) const {
  return modelResult<ServerInfoModel>(apiClient, getServerInfoWithHttpInfo(license));
}

}  // namespace wd_api_v1
