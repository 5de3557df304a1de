/*
 * Implements the token request: tokenWithHttpInfo posts the PostTokenModel's JSON to /token, and
 * token hands that task to modelResult to decode a TokensModel.
 */
#include "wd_api_v1/api/authorization_api.h"

#include <nlohmann/json.hpp>

#include "wd_api_v1/api/endpoint_support.h"

namespace wd_api_v1 {

AuthorizationApi::AuthorizationApi(std::shared_ptr<ApiClient> apiClient)
    : apiClient(requireClient(std::move(apiClient))) {}

QCoro::Task<foundation::HttpResponse> AuthorizationApi::tokenWithHttpInfo(const PostTokenModel& body) const {
  // authenticated is left out of the initializer, so it keeps EndpointRequest's default.
  return invokeEndpoint(apiClient,
                        {.method = "POST", .path = "/token", .body = RequestBody::fromJson(body.toJson())});
}

QCoro::Task<std::optional<TokensModel>> AuthorizationApi::token(const PostTokenModel& body) const {
  return modelResult<TokensModel>(apiClient, tokenWithHttpInfo(body));
}

}  // namespace wd_api_v1
