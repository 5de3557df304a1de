#pragma once
// Value helpers at the client's edges: typed reads from decoded JSON, the shared date formatter and the
// decoding of answer bodies; also the text form of query arguments. All of them are the shared helpers of
// foundation/rest, taken over as this package's own.

#include "foundation/rest/api_values.h"
#include "foundation/rest/query_param.h"

namespace wd_api_v1 {

using namespace foundation::rest::common;

}  // namespace wd_api_v1
