/*
 * Implements SystemApi's two authenticated GETs, each with a fixed path and no query, and each
 * paired with a decoding wrapper: licence details into LicenseDetailsModel and server state into
 * PelmorStateModel.
 */
#include "wd_api_v1/api/system_api.h"

#include "wd_api_v1/api/endpoint_support.h"

namespace wd_api_v1 {

SystemApi::SystemApi(std::shared_ptr<ApiClient> apiClient) : apiClient(requireClient(std::move(apiClient))) {}

QCoro::Task<foundation::HttpResponse> SystemApi::getLicenseDetailsWithHttpInfo() const {
  return invokeEndpoint(apiClient,
                        {.method = "GET", .path = "/system/licenseDetails", .authenticated = true});
}

QCoro::Task<std::optional<LicenseDetailsModel>> SystemApi::getLicenseDetails() const {
  // modelResult throws ApiException for a status of 400 or more and yields nothing for 204 or an
  // empty body.
  return modelResult<LicenseDetailsModel>(apiClient, getLicenseDetailsWithHttpInfo());
}

QCoro::Task<foundation::HttpResponse> SystemApi::getPELMORStateWithHttpInfo() const {
  return invokeEndpoint(apiClient, {.method = "GET", .path = "/system/PELMORstate", .authenticated = true});
}

QCoro::Task<std::optional<PelmorStateModel>> SystemApi::getPELMORState() const {
  return modelResult<PelmorStateModel>(apiClient, getPELMORStateWithHttpInfo());
}

}  // namespace wd_api_v1
