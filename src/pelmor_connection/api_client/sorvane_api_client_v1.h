#pragma once
// The v1 REST client of the connection core. The refreshing one serves every v1 resource endpoint; the plain
// one serves the token, server-info and credential-check calls, which must never start a token refresh.

#include "pelmor_connection/api_client/sorvane_rest_client.h"
#include "wd_api_v1/api_client.h"

namespace pelmor_connection {

class SorvaneApiClientV1 : public SorvaneRestClient<wd_api_v1::ApiClient> {
 public:
  using SorvaneRestClient::SorvaneRestClient;
};

}  // namespace pelmor_connection
