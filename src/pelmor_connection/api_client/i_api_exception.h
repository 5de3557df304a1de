#pragma once
// The one failure type that crosses the connection core, the shared UI state and the offline database.

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "foundation/errors.h"
#include "wd_api_v0/api_exception.h"
#include "wd_api_v1/api_exception.h"

namespace pelmor_connection {

class IApiException : public foundation::Exception {
 public:
  // Synthetic codes; codes from 400 on are HTTP statuses.
  static constexpr int unknownCode = 0;
  static constexpr int noInternetCode = 1;
  static constexpr int ignoreCode = 2;

  // Wraps that very failure.
  explicit IApiException(std::shared_ptr<wd_api_v1::ApiException> apiException);
  explicit IApiException(const wd_api_v1::ApiException& apiException);
  // A v1 failure with the same code, message, inner exception and stack trace.
  static IApiException fromV0(const wd_api_v0::ApiException& apiException);

  wd_api_v1::ApiException& apiException() const { return *_apiException; }

  const std::optional<std::string>& messageText() const { return _apiException->messageText(); }
  void setMessage(std::optional<std::string> message);
  void setInnerException(std::shared_ptr<const std::exception> innerException);

  // The text form of the wrapped failure.
  std::string toString() const override;

  // Synthetic failures; their messages are the JSON text of the app ErrorModel.
  static IApiException unknown();                             // 0, "unknown_error"
  static IApiException unknownWithText(const std::string& text);  // 0, the text, "unknown_error"
  static IApiException custom(const std::string& text);       // 0, the text, no code
  static IApiException noInternet(bool deviceOffline);         // 1, "no_internet_error"
  static IApiException ignore();                              // 2, ""
  static IApiException localDatabase();                       // 0, no message

  // The conversion rule for a caught failure: an IApiException passes, an ApiException of either version is
  // converted; anything else gives nothing and stays the caller's to handle.
  static std::optional<IApiException> from(std::exception_ptr failure);

 private:
  std::shared_ptr<wd_api_v1::ApiException> _apiException;
};

// {"errorMessage":...,"errorCode":...} written with the JSON writer, both keys always present.
std::string errorBodyJson(const std::string& errorMessage, const std::optional<std::string>& errorCode);

}  // namespace pelmor_connection
