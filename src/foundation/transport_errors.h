#pragma once
// Typed transport failures, kept as inner exceptions of an API failure so later layers can tell them apart.

#include <optional>
#include <string>

#include "foundation/errors.h"

namespace foundation {

// Error codes as a POSIX system reports them.
struct OSError {
  int code = 0;
  std::string message;

  static constexpr int hostNotFound = 7;
  static constexpr int connectionAborted = 103;
  static constexpr int connectionReset = 104;
  static constexpr int connectionRefused = 111;
  static constexpr int timedOut = 110;

  bool operator==(const OSError&) const = default;
};

// Any input/output failure.
class IoException : public Exception {
 public:
  using Exception::Exception;
  std::string toString() const override;
};

// Resolving, connecting, reading or writing a socket failed.
class SocketException : public IoException {
 public:
  SocketException(std::string message, std::optional<OSError> osError = std::nullopt,
                  std::optional<std::string> stackTrace = std::nullopt);
  const std::optional<OSError>& osError() const { return _osError; }
  std::string toString() const override;

 private:
  std::optional<OSError> _osError;
};

// TLS handshake or certificate failure.
class TlsException : public IoException {
 public:
  using IoException::IoException;
  std::string toString() const override;
};

// A failure reported by the HTTP client itself (malformed answer, connection closed early, ...).
class HttpClientException : public Exception {
 public:
  using Exception::Exception;
  std::string toString() const override;
};

}  // namespace foundation
