#pragma once
// The v0 client: what every v0 request shares, the HTTP transport off Windows and decoding by type name.

#include "foundation/http_response.h"
#include "foundation/json_value.h"
#include "foundation/rest/api_client.h"
#include "wd_api_v0/api_exception.h"
#include "wd_api_v0/api_helper.h"
#include "wd_api_v0/auth/authentication.h"
#include "wd_api_v0/deserialize.h"
#include "wd_api_v0/tools/multipart_request_file.h"

namespace wd_api_v0 {

// Base path: the host of the build's production endpoint, no path; the connection core replaces it.
class ApiClient : public foundation::rest::ApiClientOf<QueryParam, ApiException, TypeSwitch> {
 public:
  ApiClient();
};

}  // namespace wd_api_v0
