#pragma once
// The request and result steps that every endpoint operation of either API package shares.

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

#include "foundation/errors.h"
#include "foundation/http_response.h"
#include "foundation/model_fields.h"
#include "foundation/rest/api_values.h"
#include "foundation/rest/http_transport.h"
#include "foundation/rest/query_param.h"

namespace foundation::rest {

// URI-component encoding of one path parameter. A value that is a dot segment ("." or "..") is escaped as
// "%2E", so it can never step to another resource.
std::string encodePathParameter(std::string_view value);

// The path template with every "{name}" that names an argument replaced by its encoded value, in one pass
// from left to right: a value is never searched for further placeholders. Other braces stay as they are.
std::string expandPath(std::string_view pathTemplate,
                       std::initializer_list<std::pair<std::string_view, std::string_view>> arguments = {});

// Appends what the package's query helper gives for one argument.
template <std::derived_from<QueryParamBase> Param, class T>
void appendQueryParams(std::vector<Param>& params, std::string_view collectionFormat, const std::string& name,
                       const T& value) {
  std::vector<Param> added = queryParams<Param>(collectionFormat, name, value);
  params.insert(params.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
}

// An absent optional argument sends nothing; a present one, even an empty collection, is sent.
template <std::derived_from<QueryParamBase> Param, class T>
void appendQueryParams(std::vector<Param>& params, std::string_view collectionFormat, const std::string& name,
                       const std::optional<T>& value) {
  if (value) appendQueryParams(params, collectionFormat, name, *value);
}

// A TypeError for a decoded value that is not of the result type ("Null" when nothing was decoded).
[[noreturn]] void throwResultTypeError(const std::any& value, std::string_view typeName);

// The steps over one package's client (an ApiClientOf), raising that package's ApiException.
template <class Client>
struct EndpointSupport {
  using QueryParam = typename Client::QueryParamType;
  using ApiException = typename Client::ExceptionType;

  // What one operation sends. Header and form maps are always fresh and empty; a body goes as
  // "application/json".
  struct Request {
    std::string method;
    std::string path;
    std::vector<QueryParam> queryParams;
    RequestBody body;
    std::vector<std::string> authNames;
  };

  // The client an endpoint object holds; an argument error when there is none.
  static std::shared_ptr<Client> requireClient(std::shared_ptr<Client> client) {
    if (!client) throw foundation::ArgumentError("An endpoint needs an ApiClient");
    return client;
  }

  // The request step: the answer as it arrived, whatever its status.
  static QCoro::Task<foundation::HttpResponse> invoke(std::shared_ptr<Client> client, Request request) {
    std::optional<std::string> contentType;
    if (!request.body.isAbsent()) contentType = "application/json";
    co_return co_await client->invokeAPI(std::move(request.path), std::move(request.method),
                                         std::move(request.queryParams), std::move(request.body), HeaderMap{},
                                         HeaderMap{}, std::move(contentType), std::move(request.authNames));
  }

  // The result step up to decoding: ApiException for a status of 400 or more (the body text as its message,
  // decoded so that it never hides the status), nothing for status 204 or an empty body, otherwise the value
  // the client decodes under typeName (which may itself be empty).
  static QCoro::Task<std::optional<std::any>> result(std::shared_ptr<Client> client,
                                                     QCoro::Task<foundation::HttpResponse> request,
                                                     std::string typeName) {
    foundation::HttpResponse response = co_await std::move(request);
    if (response.statusCode >= 400) throw ApiException(response.statusCode, decodeErrorBodyBytes(response));
    // Any charset decodes empty bytes to an empty text.
    if (response.statusCode == 204 || response.bodyBytes.empty()) co_return std::nullopt;
    std::string text = co_await _decodeBodyBytes(std::move(response));
    std::any decoded = co_await client->deserializeAsync(std::move(text), std::move(typeName));
    co_return std::optional<std::any>(std::in_place, std::move(decoded));
  }

  // A model result: nothing, or the decoded model; a TypeError when the answer decodes to anything else.
  template <foundation::model::Model M>
  static QCoro::Task<std::optional<M>> modelResult(std::shared_ptr<Client> client,
                                                   QCoro::Task<foundation::HttpResponse> request) {
    std::optional<std::any> decoded =
        co_await result(std::move(client), std::move(request), std::string(M::className));
    if (!decoded) co_return std::nullopt;
    M* model = std::any_cast<M>(&*decoded);
    if (!model) throwResultTypeError(*decoded, M::className);
    co_return std::move(*model);
  }

  // An "Object" result: an empty value for nothing, otherwise the decoded value unchanged (the body text
  // when the client reads "Object" as "String"); a TypeError when the answer decodes to nothing.
  static QCoro::Task<std::any> objectResult(std::shared_ptr<Client> client,
                                            QCoro::Task<foundation::HttpResponse> request) {
    std::optional<std::any> decoded = co_await result(std::move(client), std::move(request), "Object");
    if (!decoded) co_return std::any();
    if (!decoded->has_value()) throwResultTypeError(*decoded, "Object");
    co_return std::move(*decoded);
  }
};

}  // namespace foundation::rest
