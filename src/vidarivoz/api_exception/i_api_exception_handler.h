#pragma once
// What a state holder does with a failure it caught: the failure becomes an IApiException and one callback,
// chosen by its code, runs. The defaults show the error dialog, stay silent (code 2) or, for 401 outside the
// login page, log the user out. A call site replaces the callbacks it treats differently:
//
//   } catch (...) {
//     IApiExceptionHandler(std::current_exception(), {.onNoInternet = IApiExceptionHandler::doNothing})
//         .handle();
//   }

#include <exception>
#include <functional>
#include <optional>

#include "pelmor_connection/api_client/i_api_exception.h"

namespace vidarivoz {

class IApiExceptionHandler {
 public:
  using Callback = std::function<void(pelmor_connection::IApiException& exception)>;
  using UnauthorizedCallback =
      std::function<void(pelmor_connection::IApiException& exception, bool isOnLogInPage)>;

  // One callback per code; an empty function counts as the default.
  struct Callbacks {
    Callback onUnknown;
    Callback onNoInternet;
    Callback onIgnore;
    UnauthorizedCallback onUnauthorized;
    Callback onForbiden;
    Callback onNotFound;
    Callback onBadGateway;
    Callback onGatewayTimeout;
    Callback onBadRequest;
    Callback onPreconditionFailed;
    Callback onInternalServerError;
    Callback onLocked;
    Callback onNotImplemented;
    Callback onConflict;
  };

  // The caught failure, of any kind (a null pointer counts as an unknown failure).
  explicit IApiExceptionHandler(std::exception_ptr error, Callbacks callbacks = {});
  explicit IApiExceptionHandler(const std::exception& error, Callbacks callbacks = {});

  // Converts the caught failure and runs exactly one callback, chosen by its code. Throws nothing of its
  // own; what a callback raises passes on.
  void handle(bool isOnLogInPage = false);

  // Code 2, empty message: passes silently.
  static pelmor_connection::IApiException getIgnoreIApiException();
  // Code 0, the error body with the translated "Unknown_error" and the code "unknown_error".
  static pelmor_connection::IApiException getUnknownIApiException();

  // The error dialog with the texts the failure's error code chooses.
  static void defaultErrorAction(pelmor_connection::IApiException& exception);

  static void onUnknownDefault(pelmor_connection::IApiException& exception);
  static void onNoInternetDefault(pelmor_connection::IApiException& exception);
  static void onIgnoreDefault(pelmor_connection::IApiException& exception);
  // On the login page the dialog; elsewhere LogOut to the LogInBloc of the service locator, no dialog.
  static void onUnauthorizedDefault(pelmor_connection::IApiException& exception, bool isOnLogInPage);
  static void onForbidenDefault(pelmor_connection::IApiException& exception);
  static void onNotFoundDefault(pelmor_connection::IApiException& exception);
  static void onBadGatewayDefault(pelmor_connection::IApiException& exception);
  static void onGatewayTimeoutDefault(pelmor_connection::IApiException& exception);
  static void onBadRequestDefault(pelmor_connection::IApiException& exception);
  static void onPreconditionFailedDefault(pelmor_connection::IApiException& exception);
  static void onInternalServerErrorDefault(pelmor_connection::IApiException& exception);
  static void onLockedDefault(pelmor_connection::IApiException& exception);
  static void onNotImplementedDefault(pelmor_connection::IApiException& exception);
  static void onConflictDefault(pelmor_connection::IApiException& exception);

  // Whether the caught failure is an IApiException with code 401 (an unauthorised answer).
  static bool isUnauthorized(std::exception_ptr error);

  // A callback that does nothing, for call sites that silence a code.
  static void doNothing(pelmor_connection::IApiException&) {}

  // The caught failure as an IApiException: an IApiException unchanged; an HTTP-client failure whose
  // connection closed before the answer's headers as the ignore failure; anything else as the unknown
  // failure, also handed to the crash reporter (which sends nothing on the desktop road).
  static pelmor_connection::IApiException _getIApiException(std::exception_ptr error);
  static pelmor_connection::IApiException _getIApiException(const std::exception& error);

 private:
  std::exception_ptr _error;
  std::optional<pelmor_connection::IApiException> _converted;
  Callbacks _callbacks;
};

}  // namespace vidarivoz
