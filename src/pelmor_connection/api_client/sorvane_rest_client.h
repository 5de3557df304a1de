#pragma once
// What the connection core adds to a generated REST client of either API version: every request goes
// through the one pipeline (SorvaneApiClientMixin), with the generated exchange as its HTTP transport.

#include <any>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QCoroTask>

#include "pelmor_connection/api_client/sorvane_api_client_mixin.h"

namespace pelmor_connection {

template <class GeneratedClient>
class SorvaneRestClient : public GeneratedClient {
 public:
  using Param = typename GeneratedClient::QueryParamType;
  using HeaderMap = foundation::rest::HeaderMap;
  using RequestBody = foundation::rest::RequestBody;

  // The generated client's defaults: the production base address, no default headers, an empty OAuth token.
  explicit SorvaneRestClient(bool shouldRefreshTokens) : _shouldRefreshTokens(shouldRefreshTokens) {}

  // Whether the token refresh runs before this client's requests.
  bool shouldRefreshTokens() const { return _shouldRefreshTokens; }

  QCoro::Task<foundation::HttpResponse> invokeAPI(std::string path, std::string method,
                                                  std::vector<Param> queryParams, RequestBody body,
                                                  HeaderMap headerParams, HeaderMap formParams,
                                                  std::optional<std::string> contentType,
                                                  std::vector<std::string> authNames) override {
    std::vector<IQueryParam> params;
    params.reserve(queryParams.size());
    for (const Param& param : queryParams) params.emplace_back(param.name(), param.value());
    // The client is owned by the client state for the whole run.
    SorvaneApiClientMixin::HttpInvoke generated =
        [this](std::string path, std::string method, std::vector<IQueryParam> queryParams, RequestBody body,
               HeaderMap headerParams, HeaderMap formParams, std::optional<std::string> contentType,
               std::vector<std::string> authNames) {
          std::vector<Param> own;
          own.reserve(queryParams.size());
          for (const IQueryParam& param : queryParams) own.emplace_back(param.name(), param.value());
          return GeneratedClient::invokeAPI(std::move(path), std::move(method), std::move(own), std::move(body),
                                            std::move(headerParams), std::move(formParams),
                                            std::move(contentType), std::move(authNames));
        };
    return SorvaneApiClientMixin::invokeAPI(_shouldRefreshTokens, std::move(path), std::move(method),
                                            std::move(params), std::move(body), std::move(headerParams),
                                            std::move(formParams), std::move(contentType), std::move(authNames),
                                            std::move(generated));
  }

  // "Object" is read as "String": the answer's body text comes back unparsed.
  QCoro::Task<std::any> deserializeAsync(std::string text, std::string targetType) const override {
    if (targetType == "Object") targetType = "String";
    return GeneratedClient::deserializeAsync(std::move(text), std::move(targetType));
  }

 private:
  bool _shouldRefreshTokens;
};

}  // namespace pelmor_connection
