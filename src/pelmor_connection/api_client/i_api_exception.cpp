/*
 * Wraps a v1 ApiException behind one failure type. The constructors take it directly or copy a v0
 * failure into one, the factories build synthetic failures whose message is ErrorModel JSON, and
 * from converts a caught exception_ptr. Copies of an IApiException share the wrapped failure
 * through the shared pointer, so a setter called on one copy is seen by every copy.
 */
#include "pelmor_connection/api_client/i_api_exception.h"

#include <nlohmann/json.hpp>

#include "foundation/transport_errors.h"
#include "pelmor_connection/models/commons/error/error_model.h"

namespace pelmor_connection {

std::string errorBodyJson(const std::string& errorMessage, const std::optional<std::string>& errorCode) {
  // An empty text still writes the errorMessage key, with an empty string as its value.
  return foundation::toJsonText(ErrorModel({.errorMessage = errorMessage, .errorCode = errorCode}).toJson());
}

IApiException::IApiException(std::shared_ptr<wd_api_v1::ApiException> apiException)
    : _apiException(std::move(apiException)) {
  // Every accessor dereferences the pointer without a check, so a null one is refused here.
  if (!_apiException) throw foundation::ArgumentError("IApiException needs a failure to wrap");
}

// Copies the given failure onto the heap, so later changes go to that copy and not to the
// argument.
IApiException::IApiException(const wd_api_v1::ApiException& apiException)
    : IApiException(std::make_shared<wd_api_v1::ApiException>(apiException)) {}

IApiException IApiException::fromV0(const wd_api_v0::ApiException& apiException) {
  return IApiException(std::make_shared<wd_api_v1::ApiException>(apiException.code(), apiException.messageText(),
                                                                 apiException.innerException(),
                                                                 apiException.stackTrace()));
}

// The wrapped failure holds the text, so textChanged on the base is called after each change.
void IApiException::setMessage(std::optional<std::string> message) {
  _apiException->setMessage(std::move(message));
  textChanged();
}

void IApiException::setInnerException(std::shared_ptr<const std::exception> innerException) {
  _apiException->setInnerException(std::move(innerException));
  textChanged();
}

std::string IApiException::toString() const { return _apiException->toString(); }

IApiException IApiException::unknown() {
  return IApiException(wd_api_v1::ApiException(unknownCode, errorBodyJson("", "unknown_error")));
}

IApiException IApiException::unknownWithText(const std::string& text) {
  return IApiException(wd_api_v1::ApiException(unknownCode, errorBodyJson(text, "unknown_error")));
}

IApiException IApiException::custom(const std::string& text) {
  return IApiException(wd_api_v1::ApiException(unknownCode, errorBodyJson(text, std::nullopt)));
}

IApiException IApiException::noInternet(bool deviceOffline) {
  std::shared_ptr<const std::exception> inner;
  // Only an offline device gets an inner SocketException, with an empty message; otherwise the
  // inner exception stays null.
  if (deviceOffline) inner = std::make_shared<foundation::SocketException>("", foundation::OSError{6, ""});
  return IApiException(std::make_shared<wd_api_v1::ApiException>(
      noInternetCode, errorBodyJson("", "no_internet_error"), inner, std::nullopt));
}

// The message is an empty string, not JSON as in unknown.
IApiException IApiException::ignore() { return IApiException(wd_api_v1::ApiException(ignoreCode, "")); }

IApiException IApiException::localDatabase() {
  // There is no message at all, unlike unknown, whose message is ErrorModel JSON with an empty
  // text.
  return IApiException(wd_api_v1::ApiException(unknownCode, std::nullopt));
}

std::optional<IApiException> IApiException::from(std::exception_ptr failure) {
  try {
    // Rethrowing lets the catch clauses pick by type, and the first clause that matches wins.
    std::rethrow_exception(failure);
  } catch (const IApiException& e) {
    return e;
  } catch (const wd_api_v0::ApiException& e) {
    return fromV0(e);
  } catch (const wd_api_v1::ApiException& e) {
    return IApiException(e);
  } catch (...) {
    // Any other type, standard exceptions included, yields nothing.
    return std::nullopt;
  }
}

}  // namespace pelmor_connection
