#pragma once
// v0 query parameters: one (name, value) pair, and the helpers that turn operation arguments into them.

#include "foundation/rest/query_param.h"
#include "wd_api_v0/api.h"

namespace wd_api_v0 {

using QueryParam = foundation::rest::QueryParamOf<struct ApiPackage>;

// _queryParams(collectionFormat, name, value): collections give one parameter per element ("multi") or one
// joined by the format's delimiter (csv ",", ssv " ", tsv "\t", pipes "|", an empty or unknown format ",");
// any other value gives one parameter.
inline constexpr foundation::rest::QueryParamsOf<QueryParam> _queryParams{};

}  // namespace wd_api_v0
