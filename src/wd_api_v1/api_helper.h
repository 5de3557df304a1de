#pragma once
// Query parameters and the text form of operation arguments.

#include "foundation/rest/query_param.h"
#include "wd_api_v1/api.h"

namespace wd_api_v1 {

using QueryParam = foundation::rest::QueryParamOf<struct ApiPackage>;

// One parameter for a single value; for a collection one per element ("multi") or one joined by the
// format's separator (csv ",", ssv " ", tsv "\t", pipes "|", anything else ","). Called as
// _queryParams(collectionFormat, name, value).
inline constexpr foundation::rest::QueryParamsOf<QueryParam> _queryParams{};

}  // namespace wd_api_v1
