#pragma once
// The v0 REST client of the connection core. The refreshing one serves every v0 resource endpoint; the plain
// one serves none.

#include "pelmor_connection/api_client/sorvane_rest_client.h"
#include "wd_api_v0/api_client.h"

namespace pelmor_connection {

class SorvaneApiClientV0 : public SorvaneRestClient<wd_api_v0::ApiClient> {
 public:
  using SorvaneRestClient::SorvaneRestClient;

  // The v0 endpoints always authenticate with "oAuth2".
  QCoro::Task<foundation::HttpResponse> invokeAPI(std::string path, std::string method,
                                                  std::vector<Param> queryParams, RequestBody body,
                                                  HeaderMap headerParams, HeaderMap formParams,
                                                  std::optional<std::string> contentType,
                                                  std::vector<std::string> /*authNames*/) override {
    return SorvaneRestClient::invokeAPI(std::move(path), std::move(method), std::move(queryParams),
                                        std::move(body), std::move(headerParams), std::move(formParams),
                                        std::move(contentType), {"oAuth2"});
  }
};

}  // namespace pelmor_connection
