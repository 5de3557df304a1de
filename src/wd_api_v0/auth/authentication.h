#pragma once

#include "foundation/rest/authentication.h"
#include "wd_api_v0/api_helper.h"

namespace wd_api_v0 {

// An authentication scheme of the v0 client; OAuth is the only one.
using Authentication = foundation::rest::AuthenticationOf<QueryParam>;

}  // namespace wd_api_v0
