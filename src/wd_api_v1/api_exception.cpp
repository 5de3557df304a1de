/*
 * Constructs ApiException and formats it as text.
 */
#include "wd_api_v1/api_exception.h"

namespace wd_api_v1 {

ApiException::ApiException(int code, std::optional<std::string> message)
    : ApiException(code, std::move(message), nullptr, std::nullopt) {}

// The base class gets an empty message when none is given, while _messageText keeps the absence,
// which toString checks.
ApiException::ApiException(int code, std::optional<std::string> message,
                           std::shared_ptr<const std::exception> innerException,
                           std::optional<std::string> stackTrace)
    : foundation::Exception(message.value_or(""), std::move(stackTrace)),
      _code(code),
      _messageText(std::move(message)),
      _innerException(std::move(innerException)) {}

std::string ApiException::toString() const {
  // Without a message the code is left out too. With code 404 and "Not found", the text is
  // "ApiException 404: Not found".
  if (!_messageText) return "ApiException";
  std::string text = "ApiException " + std::to_string(_code) + ": " + *_messageText;
  if (!_innerException) return text;
  text += " (Inner exception: " + foundation::describe(*_innerException) + ")\n\n";
  text += stackTrace().value_or("null");
  return text;
}

}  // namespace wd_api_v1
