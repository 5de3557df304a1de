#pragma once

#include "wd_api_v0/auth/authentication.h"

namespace wd_api_v0 {

// "Authorization: Bearer <accessToken>" once the connection core has stored a token; nothing before.
using OAuth = foundation::rest::OAuthOf<QueryParam>;

}  // namespace wd_api_v0
