#pragma once
// The failure of an API client: an error answer (its status), a transport failure (400) or a decoding
// failure (500). Each API package derives its own ApiException from ApiExceptionBase.

#include <concepts>
#include <memory>
#include <optional>
#include <string>

#include "foundation/errors.h"

namespace foundation::rest {

class ApiExceptionBase : public foundation::Exception {
 public:
  ApiExceptionBase(int code, std::optional<std::string> message);
  ApiExceptionBase(int code, std::optional<std::string> message,
                   std::shared_ptr<const std::exception> innerException,
                   std::optional<std::string> stackTrace);

  int code() const { return _code; }
  const std::optional<std::string>& messageText() const { return _messageText; }
  const std::shared_ptr<const std::exception>& innerException() const { return _innerException; }

  // The connection core replaces these on the failure it hands on.
  void setMessage(std::optional<std::string> message) {
    _messageText = std::move(message);
    textChanged();
  }
  void setInnerException(std::shared_ptr<const std::exception> innerException) {
    _innerException = std::move(innerException);
    textChanged();
  }

  // "ApiException", "ApiException <code>: <message>", and with an inner exception
  // " (Inner exception: <inner>)", two line feeds and the stack trace.
  std::string toString() const override;

 private:
  int _code;
  std::optional<std::string> _messageText;
  std::shared_ptr<const std::exception> _innerException;
};

// Lets code shared by the API packages raise and keep the ApiException of the package it serves.
class ApiExceptionKind {
 public:
  virtual ~ApiExceptionKind() = default;
  [[noreturn]] virtual void raise(int code, std::string message,
                                  std::shared_ptr<const std::exception> innerException = nullptr,
                                  std::optional<std::string> stackTrace = std::nullopt) const = 0;
  // A copy that keeps the package's own type.
  virtual std::shared_ptr<const std::exception> copy(const ApiExceptionBase& e) const = 0;
};

template <std::derived_from<ApiExceptionBase> E>
class ApiExceptionKindOf final : public ApiExceptionKind {
 public:
  [[noreturn]] void raise(int code, std::string message, std::shared_ptr<const std::exception> innerException,
                          std::optional<std::string> stackTrace) const override {
    throw E(code, std::move(message), std::move(innerException), std::move(stackTrace));
  }
  std::shared_ptr<const std::exception> copy(const ApiExceptionBase& e) const override {
    if (const auto* own = dynamic_cast<const E*>(&e)) return std::make_shared<E>(*own);
    return std::make_shared<ApiExceptionBase>(e);
  }
  static const ApiExceptionKindOf& instance() {
    static const ApiExceptionKindOf kind;
    return kind;
  }
};

}  // namespace foundation::rest
