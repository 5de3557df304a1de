#pragma once
// The request and result steps that every endpoint operation shares: the shared steps of foundation/rest
// over the v1 client.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCoroTask>

#include "foundation/http_response.h"
#include "foundation/model_fields.h"
#include "foundation/rest/endpoint_support.h"
#include "wd_api_v1/api_client.h"
#include "wd_api_v1/api_helper.h"

namespace wd_api_v1 {

using Endpoints = foundation::rest::EndpointSupport<ApiClient>;

// The client an endpoint object holds; an argument error when there is none.
inline std::shared_ptr<ApiClient> requireClient(std::shared_ptr<ApiClient> client) {
  return Endpoints::requireClient(std::move(client));
}

// encodePathParameter: URI-component encoding of one path parameter, dot segments escaped as "%2E".
// expandPath: the path template with every "{name}" replaced by its encoded argument.
// appendQueryParams: appends what _queryParams gives for one argument; an absent optional sends nothing.
using foundation::rest::appendQueryParams;
using foundation::rest::encodePathParameter;
using foundation::rest::expandPath;
using foundation::rest::throwResultTypeError;

// What one operation sends. Header and form maps are always fresh and empty; a body goes as
// "application/json"; an authenticated operation names the "oAuth2" scheme twice.
struct EndpointRequest {
  std::string method;
  std::string path;
  std::vector<QueryParam> queryParams;
  RequestBody body;
  bool authenticated = false;
};

// The request step: the answer as it arrived, whatever its status.
QCoro::Task<foundation::HttpResponse> invokeEndpoint(std::shared_ptr<ApiClient> client,
                                                     EndpointRequest request);

// The result step up to decoding: ApiException for a status of 400 or more (the body text as its message),
// nothing for status 204 or an empty body, otherwise the value the client decodes under typeName (which
// may itself be empty).
inline QCoro::Task<std::optional<std::any>> endpointResult(std::shared_ptr<ApiClient> client,
                                                           QCoro::Task<foundation::HttpResponse> request,
                                                           std::string typeName) {
  return Endpoints::result(std::move(client), std::move(request), std::move(typeName));
}

// A model result: nothing, or the decoded model; a TypeError when the answer decodes to anything else.
template <foundation::model::Model M>
QCoro::Task<std::optional<M>> modelResult(std::shared_ptr<ApiClient> client,
                                          QCoro::Task<foundation::HttpResponse> request) {
  return Endpoints::modelResult<M>(std::move(client), std::move(request));
}

// An "Object" result: an empty value for nothing, otherwise the decoded value unchanged (the body text when
// the client reads "Object" as "String"); a TypeError when the answer decodes to nothing.
inline QCoro::Task<std::any> objectResult(std::shared_ptr<ApiClient> client,
                                          QCoro::Task<foundation::HttpResponse> request) {
  return Endpoints::objectResult(std::move(client), std::move(request));
}

}  // namespace wd_api_v1
