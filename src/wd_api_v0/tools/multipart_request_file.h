#pragma once
// The upload request that reports progress (sent so far, total) for each chunk of its body.

#include "foundation/rest/multipart_request_file.h"

namespace wd_api_v0 {

using namespace foundation::rest::common;

}  // namespace wd_api_v0
