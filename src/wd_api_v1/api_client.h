#pragma once
// Holds what every v1 request shares and turns one operation's request into one HTTP exchange.

#include "foundation/http_response.h"
#include "foundation/json_value.h"
#include "foundation/rest/api_client.h"
#include "wd_api_v1/api_exception.h"
#include "wd_api_v1/api_helper.h"
#include "wd_api_v1/auth/authentication.h"
#include "wd_api_v1/deserialize.h"
#include "wd_api_v1/tools/multipart_request_file.h"

namespace wd_api_v1 {

// Base path: the production v1 endpoint of the build; decoding through the v1 type-name switch.
class ApiClient : public foundation::rest::ApiClientOf<QueryParam, ApiException, TypeSwitch> {
 public:
  ApiClient();
};

}  // namespace wd_api_v1
