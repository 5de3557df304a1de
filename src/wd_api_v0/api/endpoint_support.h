#pragma once
// The request and result steps of the v0 endpoints: the shared steps of foundation/rest over the v0 client.

#include <string>
#include <vector>

#include "foundation/rest/endpoint_support.h"
#include "wd_api_v0/api_client.h"
#include "wd_api_v0/api_helper.h"

namespace wd_api_v0 {

using Endpoints = foundation::rest::EndpointSupport<ApiClient>;
using EndpointRequest = Endpoints::Request;

using foundation::rest::appendQueryParams;
using foundation::rest::expandPath;

// Every v0 operation names the "oAuth2" scheme once.
inline std::vector<std::string> v0AuthNames() { return {"oAuth2"}; }

}  // namespace wd_api_v0
