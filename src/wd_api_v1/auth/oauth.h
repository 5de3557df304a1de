#pragma once

#include "wd_api_v1/auth/authentication.h"

namespace wd_api_v1 {

// Bearer token; empty until the owner of the client has obtained one.
using OAuth = foundation::rest::OAuthOf<QueryParam>;

}  // namespace wd_api_v1
