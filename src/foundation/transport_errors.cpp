/*
 * Gives each transport failure its text form: the kind name, then ": " and the message when there
 * is one, and for a socket failure the OS error after that.
 */
#include "foundation/transport_errors.h"

namespace foundation {

namespace {
// An empty message yields the bare kind, e.g. "TlsException", never "TlsException: ".
std::string withMessage(const char* kind, const std::string& message) {
  return message.empty() ? std::string(kind) : std::string(kind) + ": " + message;
}
}  // namespace

std::string IoException::toString() const { return withMessage("IOException", message()); }

SocketException::SocketException(std::string message, std::optional<OSError> osError,
                                 std::optional<std::string> stackTrace)
    : IoException(std::move(message), std::move(stackTrace)), _osError(std::move(osError)) {}

std::string SocketException::toString() const {
  std::string text = withMessage("SocketException", message());
  if (_osError) {
    // Example: message "refused" with OS error {111, "Connection refused"} gives "SocketException:
    // refused (OS Error: Connection refused, errno = 111)".
    text += " (OS Error: " + _osError->message + ", errno = " + std::to_string(_osError->code) + ")";
  }
  return text;
}

std::string TlsException::toString() const { return withMessage("TlsException", message()); }

std::string HttpClientException::toString() const { return withMessage("ClientException", message()); }

}  // namespace foundation
