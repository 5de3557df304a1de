#include "wd_api_v1/api/endpoint_support.h"

#include "foundation/errors.h"
#include "foundation/uri_encoding.h"
#include "wd_api_v1/api.h"
#include "wd_api_v1/api_exception.h"

namespace wd_api_v1 {

std::shared_ptr<ApiClient> requireClient(std::shared_ptr<ApiClient> client) {
  if (!client) throw foundation::ArgumentError("An endpoint needs an ApiClient");
  return client;
}

std::string encodePathParameter(std::string_view value) {
  if (value == ".") return "%2E";
  if (value == "..") return "%2E%2E";
  return foundation::encodeUriComponent(value);
}

std::string expandPath(std::string pathTemplate,
                       std::initializer_list<std::pair<std::string_view, std::string_view>> arguments) {
  for (const auto& [name, value] : arguments) {
    const std::string placeholder = "{" + std::string(name) + "}";
    const std::string encoded = encodePathParameter(value);
    for (auto at = pathTemplate.find(placeholder); at != std::string::npos;
         at = pathTemplate.find(placeholder, at + encoded.size())) {
      pathTemplate.replace(at, placeholder.size(), encoded);
    }
  }
  return pathTemplate;
}

QCoro::Task<foundation::HttpResponse> invokeEndpoint(std::shared_ptr<ApiClient> client,
                                                     EndpointRequest request) {
  std::optional<std::string> contentType;
  if (!request.body.isAbsent()) contentType = "application/json";
  std::vector<std::string> authNames;
  if (request.authenticated) authNames = {"oAuth2", "oAuth2"};
  co_return co_await client->invokeAPI(std::move(request.path), std::move(request.method),
                                       std::move(request.queryParams), std::move(request.body), HeaderMap{},
                                       HeaderMap{}, std::move(contentType), std::move(authNames));
}

QCoro::Task<std::optional<std::any>> endpointResult(std::shared_ptr<ApiClient> client,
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

void throwResultTypeError(const std::any& value, std::string_view typeName) {
  if (!value.has_value()) {
    throw foundation::TypeError("type 'Null' is not a subtype of type '" + std::string(typeName) +
                                "' in type cast");
  }
  throw foundation::TypeError("the decoded value is not of type '" + std::string(typeName) + "'");
}

QCoro::Task<std::any> objectResult(std::shared_ptr<ApiClient> client,
                                   QCoro::Task<foundation::HttpResponse> request) {
  std::optional<std::any> decoded = co_await endpointResult(std::move(client), std::move(request), "Object");
  if (!decoded) co_return std::any();
  if (!decoded->has_value()) throwResultTypeError(*decoded, "Object");
  co_return std::move(*decoded);
}

}  // namespace wd_api_v1
