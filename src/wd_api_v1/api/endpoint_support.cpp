/*
 * Turns an EndpointRequest into one Endpoints::invoke call. It moves the method, path, query
 * parameters and body across, and adds auth names only when the request is authenticated.
 */
#include "wd_api_v1/api/endpoint_support.h"

namespace wd_api_v1 {

QCoro::Task<foundation::HttpResponse> invokeEndpoint(std::shared_ptr<ApiClient> client,
                                                     EndpointRequest request) {
  std::vector<std::string> authNames;
  // An unauthenticated request keeps the empty list, so it names no scheme.
  if (request.authenticated) authNames = {"oAuth2", "oAuth2"};
  return Endpoints::invoke(std::move(client), {.method = std::move(request.method),
                                               .path = std::move(request.path),
                                               .queryParams = std::move(request.queryParams),
                                               .body = std::move(request.body),
                                               .authNames = std::move(authNames)});
}

}  // namespace wd_api_v1
