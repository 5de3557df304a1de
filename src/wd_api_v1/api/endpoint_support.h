#pragma once
// The request and result steps that every endpoint operation shares.

#include <any>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QCoroTask>

#include "foundation/http_response.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/api_client.h"
#include "wd_api_v1/api_helper.h"

namespace wd_api_v1 {

// The client an endpoint object holds; an argument error when there is none.
std::shared_ptr<ApiClient> requireClient(std::shared_ptr<ApiClient> client);

// URI-component encoding of one path parameter. A value that is a dot segment ("." or "..") is escaped as
// "%2E", so it can never step to another resource.
std::string encodePathParameter(std::string_view value);

// The path template with every "{name}" replaced by its encoded argument, the arguments in the order given.
std::string expandPath(std::string pathTemplate,
                       std::initializer_list<std::pair<std::string_view, std::string_view>> arguments = {});

// Appends what _queryParams gives for one argument.
template <class T>
void appendQueryParams(std::vector<QueryParam>& params, std::string_view collectionFormat,
                       const std::string& name, const T& value) {
  std::vector<QueryParam> added = _queryParams(collectionFormat, name, value);
  params.insert(params.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
}

// An absent optional argument sends nothing; a present one, even an empty collection, is sent.
template <class T>
void appendQueryParams(std::vector<QueryParam>& params, std::string_view collectionFormat,
                       const std::string& name, const std::optional<T>& value) {
  if (value) appendQueryParams(params, collectionFormat, name, *value);
}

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
QCoro::Task<std::optional<std::any>> endpointResult(std::shared_ptr<ApiClient> client,
                                                    QCoro::Task<foundation::HttpResponse> request,
                                                    std::string typeName);

// A TypeError for a decoded value that is not of the result type ("Null" when nothing was decoded).
[[noreturn]] void throwResultTypeError(const std::any& value, std::string_view typeName);

// A model result: nothing, or the decoded model; a TypeError when the answer decodes to anything else.
template <foundation::model::Model M>
QCoro::Task<std::optional<M>> modelResult(std::shared_ptr<ApiClient> client,
                                          QCoro::Task<foundation::HttpResponse> request) {
  std::optional<std::any> decoded =
      co_await endpointResult(std::move(client), std::move(request), std::string(M::className));
  if (!decoded) co_return std::nullopt;
  M* model = std::any_cast<M>(&*decoded);
  if (!model) throwResultTypeError(*decoded, M::className);
  co_return std::move(*model);
}

// An "Object" result: an empty value for nothing, otherwise the decoded value unchanged (the body text when
// the client reads "Object" as "String"); a TypeError when the answer decodes to nothing.
QCoro::Task<std::any> objectResult(std::shared_ptr<ApiClient> client,
                                   QCoro::Task<foundation::HttpResponse> request);

}  // namespace wd_api_v1
