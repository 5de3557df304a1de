#pragma once
// Value helpers of the v0 models and endpoints: typed reads from decoded JSON, the "yyyy-MM-dd" formatter,
// the decoding of answer bodies and the text form of query arguments, taken over from foundation/rest.

#include "foundation/rest/api_values.h"
#include "foundation/rest/query_param.h"

namespace wd_api_v0 {

using namespace foundation::rest::common;

}  // namespace wd_api_v0
