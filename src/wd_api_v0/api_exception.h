#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/rest/api_exception.h"

namespace wd_api_v0 {

// Every failure of the v0 client, always with a message: a transport failure or an unknown method (400), a
// decoding failure (500), or an error answer raised by an endpoint (its status).
class ApiException : public foundation::rest::ApiExceptionBase {
 public:
  ApiException(int code, std::string message) : ApiExceptionBase(code, std::move(message)) {}
  ApiException(int code, std::string message, std::shared_ptr<const std::exception> innerException,
               std::optional<std::string> stackTrace)
      : ApiExceptionBase(code, std::move(message), std::move(innerException), std::move(stackTrace)) {}
};

}  // namespace wd_api_v0
