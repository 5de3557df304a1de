#pragma once
// A multipart/form-data request, and its variant that reports upload progress.

#include "foundation/rest/multipart_request_file.h"

namespace wd_api_v1 {

using namespace foundation::rest::common;

}  // namespace wd_api_v1
