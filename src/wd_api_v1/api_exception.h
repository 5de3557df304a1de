#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/errors.h"

namespace wd_api_v1 {

// Every failure of the v1 client: an error answer (its status), a transport failure (400) or a decoding
// failure (500); other layers use small codes of their own.
class ApiException : public foundation::Exception {
 public:
  ApiException(int code, std::optional<std::string> message);
  ApiException(int code, std::optional<std::string> message, std::shared_ptr<const std::exception> innerException,
               std::optional<std::string> stackTrace);

  int code() const { return _code; }
  const std::optional<std::string>& messageText() const { return _messageText; }
  const std::shared_ptr<const std::exception>& innerException() const { return _innerException; }

  std::string toString() const override;

 private:
  int _code;
  std::optional<std::string> _messageText;
  std::shared_ptr<const std::exception> _innerException;
};

}  // namespace wd_api_v1
