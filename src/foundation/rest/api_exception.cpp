/*
 * Builds the shared API exception and its text form. The short constructor delegates with no inner
 * exception and no stack trace, and the base exception gets an empty message when none is given.
 */
#include "foundation/rest/api_exception.h"

namespace foundation::rest {

ApiExceptionBase::ApiExceptionBase(int code, std::optional<std::string> message)
    : ApiExceptionBase(code, std::move(message), nullptr, std::nullopt) {}

ApiExceptionBase::ApiExceptionBase(int code, std::optional<std::string> message,
                                   std::shared_ptr<const std::exception> innerException,
                                   std::optional<std::string> stackTrace)
    : foundation::Exception(message.value_or(""), std::move(stackTrace)),
      _code(code),
      _messageText(std::move(message)),
      _innerException(std::move(innerException)) {}

std::string ApiExceptionBase::toString() const {
  // Without a message the code is left out as well, so the text is just "ApiException".
  if (!_messageText) return "ApiException";
  std::string text = "ApiException " + std::to_string(_code) + ": " + *_messageText;
  if (!_innerException) return text;
  text += " (Inner exception: " + foundation::describe(*_innerException) + ")\n\n";
  text += stackTrace().value_or("null");
  return text;
}

}  // namespace foundation::rest
