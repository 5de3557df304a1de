#pragma once

#include "foundation/rest/authentication.h"
#include "wd_api_v1/api_helper.h"

namespace wd_api_v1 {

// An authentication scheme; may add to the query parameters or the headers of a request.
using Authentication = foundation::rest::AuthenticationOf<QueryParam>;

}  // namespace wd_api_v1
