#pragma once

#include "foundation/rest/api_exception.h"

namespace wd_api_v1 {

// Every failure of the v1 client: an error answer (its status), a transport failure (400) or a decoding
// failure (500); other layers use small codes of their own.
class ApiException : public foundation::rest::ApiExceptionBase {
 public:
  using ApiExceptionBase::ApiExceptionBase;
};

}  // namespace wd_api_v1
