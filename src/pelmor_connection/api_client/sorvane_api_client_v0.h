#pragma once
// The v0 REST client of the connection core. The refreshing one serves every v0 resource endpoint; the plain
// one serves none.

#include "pelmor_connection/api_client/sorvane_rest_client.h"
#include "wd_api_v0/api_client.h"

namespace pelmor_connection {

class SorvaneApiClientV0 : public SorvaneRestClient<wd_api_v0::ApiClient> {
 public:
  using SorvaneRestClient::SorvaneRestClient;
};

}  // namespace pelmor_connection
