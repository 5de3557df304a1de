/*
 * Implements the credential check. verifyCredentialsWithHttpInfo posts the CredentialsModel's JSON
 * with authentication on, and verifyCredentials hands that task to objectResult.
 */
#include "wd_api_v1/api/default_api.h"

#include <nlohmann/json.hpp>

#include "wd_api_v1/api/endpoint_support.h"

namespace wd_api_v1 {

DefaultApi::DefaultApi(std::shared_ptr<ApiClient> apiClient)
    : apiClient(requireClient(std::move(apiClient))) {}

QCoro::Task<foundation::HttpResponse> DefaultApi::verifyCredentialsWithHttpInfo(
    const CredentialsModel& body) const {
  // This call sets both a JSON body and authenticated, so it is sent with the client's credentials
  // as well.
  return invokeEndpoint(apiClient, {.method = "POST",
                                    .path = "/verifyCredentials",
                                    .body = RequestBody::fromJson(body.toJson()),
                                    .authenticated = true});
}

QCoro::Task<std::any> DefaultApi::verifyCredentials(const CredentialsModel& body) const {
  // objectResult yields std::any, not a model type, so the caller must know what type to cast the
  // answer to.
  return objectResult(apiClient, verifyCredentialsWithHttpInfo(body));
}

}  // namespace wd_api_v1
