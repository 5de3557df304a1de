/*
 * Turns a caught failure into an IApiException and runs one callback chosen by its code. The
 * std::exception_ptr constructor keeps the failure and converts it only in handle(); the
 * std::exception constructor converts at once. Conversion keeps an IApiException, turns an
 * early-closed connection or a failure during program end into the ignore failure, and reports
 * anything else to the crash reporter as the unknown failure. handle() uses the call site's
 * callback when it is set, else the matching static default, most of which show the dialog whose
 * texts ErrorCodes chooses.
 */
#include "vidarivoz/api_exception/i_api_exception_handler.h"

#include "foundation/errors.h"
#include "foundation/event_loop_waits.h"
#include "foundation/logging.h"
#include "foundation/service_locator.h"
#include "foundation/transport_errors.h"
#include "vidarivoz/api_exception/error_codes.h"
#include "vidarivoz/crash_reporter/crash_reporter.h"
#include "vidarivoz/logging.h"
#include "vidarivoz/login/log_in_bloc.h"
#include "vidarivoz/messages/message_handler.h"
#include "vidarivoz/translations/translator.h"

namespace vidarivoz {

using pelmor_connection::IApiException;

namespace {

// Compared as an exact match against the HTTP-client failure's message, so any other wording is
// not ignored and goes on to the crash report.
constexpr std::string_view kConnectionClosedEarly = "Connection closed before full header was received";

// An empty std::function is false, so a default-constructed Callbacks ({}) runs the default for
// every code.
void run(const IApiExceptionHandler::Callback& callback, void (*fallback)(IApiException&),
         IApiException& exception) {
  if (callback) {
    callback(exception);
  } else {
    fallback(exception);
  }
}

}  // namespace

// Conversion waits for handle(), so the rethrow and any crash report happen there.
IApiExceptionHandler::IApiExceptionHandler(std::exception_ptr error, Callbacks callbacks)
    : _error(std::move(error)), _callbacks(std::move(callbacks)) {}

// Converted here, so _error stays null and handle() finds _converted already set.
IApiExceptionHandler::IApiExceptionHandler(const std::exception& error, Callbacks callbacks)
    : _converted(_getIApiException(error)), _callbacks(std::move(callbacks)) {}

IApiException IApiExceptionHandler::getIgnoreIApiException() { return IApiException::ignore(); }

IApiException IApiExceptionHandler::getUnknownIApiException() {
  return IApiException::unknownWithText(translated("Unknown_error"));
}

// The checks run in this order: an IApiException is returned as a copy before anything else, and
// the program-end check comes before the crash report, so failures during shutdown are not
// reported.
IApiException IApiExceptionHandler::_getIApiException(const std::exception& error) {
  if (const auto* api = dynamic_cast<const IApiException*>(&error)) return *api;
  if (const auto* client = dynamic_cast<const foundation::HttpClientException*>(&error);
      client != nullptr && client->message() == kConnectionClosedEarly) {
    return getIgnoreIApiException();
  }
  // Work left when the program is taken down fails because its services are gone: no crash, nobody to tell.
  if (foundation::programIsEnding()) {
    qCDebug(lcVidarivoz) << "failure while the program ends:" << foundation::qtext(foundation::describe(error));
    return getIgnoreIApiException();
  }
  CrashReporter::report(error, "IApiExceptionHandler: unexpected failure");
  return getUnknownIApiException();
}

// A null pointer skips the rethrow, and a thrown value that is no std::exception is swallowed by
// catch (...); both fall through to the report and the unknown failure.
IApiException IApiExceptionHandler::_getIApiException(std::exception_ptr error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& caught) {
    return _getIApiException(caught);
  } catch (...) {
  }
  CrashReporter::report(foundation::Exception("a failure that is no std::exception"),
                        "IApiExceptionHandler: unexpected failure");
  return getUnknownIApiException();
}

// Only a thrown IApiException with code 401 gives true; a null pointer, any other code or any
// other kind of failure gives false, with no conversion and no crash report.
bool IApiExceptionHandler::isUnauthorized(std::exception_ptr error) {
  if (!error) return false;
  try {
    std::rethrow_exception(error);
  } catch (const IApiException& e) {
    return e.apiException().code() == 401;
  } catch (...) {
  }
  return false;
}

void IApiExceptionHandler::handle(bool isOnLogInPage) {
  // Converts once; a second handle() reuses _converted, so it files no second crash report.
  if (!_converted) _converted = _getIApiException(_error);
  IApiException& exception = *_converted;
  const Callbacks& c = _callbacks;
  // A code without a case, such as 503, goes to onUnknown like code 0.
  switch (exception.apiException().code()) {
    case IApiException::unknownCode:
      return run(c.onUnknown, &onUnknownDefault, exception);
    case IApiException::noInternetCode:
      return run(c.onNoInternet, &onNoInternetDefault, exception);
    case IApiException::ignoreCode:
      return run(c.onIgnore, &onIgnoreDefault, exception);
    case 400:
      return run(c.onBadRequest, &onBadRequestDefault, exception);
    case 401:
      // The 401 callback also takes isOnLogInPage, so it cannot go through run().
      if (c.onUnauthorized) return c.onUnauthorized(exception, isOnLogInPage);
      return onUnauthorizedDefault(exception, isOnLogInPage);
    case 403:
      return run(c.onForbiden, &onForbidenDefault, exception);
    case 404:
      return run(c.onNotFound, &onNotFoundDefault, exception);
    case 409:
      return run(c.onConflict, &onConflictDefault, exception);
    case 412:
      return run(c.onPreconditionFailed, &onPreconditionFailedDefault, exception);
    case 423:
      return run(c.onLocked, &onLockedDefault, exception);
    case 500:
      return run(c.onInternalServerError, &onInternalServerErrorDefault, exception);
    case 501:
      return run(c.onNotImplemented, &onNotImplementedDefault, exception);
    case 502:
      return run(c.onBadGateway, &onBadGatewayDefault, exception);
    case 504:
      return run(c.onGatewayTimeout, &onGatewayTimeoutDefault, exception);
    default:
      return run(c.onUnknown, &onUnknownDefault, exception);
  }
}

// showMessage takes the details and setup link first, then the exception, then the header and
// message.
void IApiExceptionHandler::defaultErrorAction(IApiException& exception) {
  const IApiExceptionMessage texts = ErrorCodes::getApiExceptionMessage(exception);
  MessageHandler::showMessage(texts.details(), texts.setupInstructionsUrl(), exception, texts.header(),
                              texts.message());
}

void IApiExceptionHandler::onUnknownDefault(IApiException& exception) { defaultErrorAction(exception); }
void IApiExceptionHandler::onNoInternetDefault(IApiException& exception) { defaultErrorAction(exception); }
// The ignore code is silenced by default: no dialog, no log.
void IApiExceptionHandler::onIgnoreDefault(IApiException&) {}

// On the login page the 401 is shown as a dialog; elsewhere the user is logged out with no dialog.
void IApiExceptionHandler::onUnauthorizedDefault(IApiException& exception, bool isOnLogInPage) {
  if (isOnLogInPage) {
    defaultErrorAction(exception);
    return;
  }
  try {
    foundation::ServiceLocator::instance().get<LogInBloc>()->add(LogOut{});
  } catch (const std::exception& error) {  // no login holder: nobody to log out
    qCWarning(lcVidarivoz) << "log-out after 401 failed:" << foundation::qtext(foundation::describe(error));
  }
}

void IApiExceptionHandler::onForbidenDefault(IApiException& exception) { defaultErrorAction(exception); }
void IApiExceptionHandler::onNotFoundDefault(IApiException& exception) { defaultErrorAction(exception); }
void IApiExceptionHandler::onBadGatewayDefault(IApiException& exception) { defaultErrorAction(exception); }
void IApiExceptionHandler::onGatewayTimeoutDefault(IApiException& exception) {
  defaultErrorAction(exception);
}
void IApiExceptionHandler::onBadRequestDefault(IApiException& exception) { defaultErrorAction(exception); }
void IApiExceptionHandler::onPreconditionFailedDefault(IApiException& exception) {
  defaultErrorAction(exception);
}
void IApiExceptionHandler::onInternalServerErrorDefault(IApiException& exception) {
  defaultErrorAction(exception);
}
void IApiExceptionHandler::onLockedDefault(IApiException& exception) { defaultErrorAction(exception); }
void IApiExceptionHandler::onNotImplementedDefault(IApiException& exception) {
  defaultErrorAction(exception);
}
void IApiExceptionHandler::onConflictDefault(IApiException& exception) { defaultErrorAction(exception); }

}  // namespace vidarivoz
