/*
 * Connects dashboard code to shared holders: dashboardCheckScope asks the ScopesBloc found in the
 * service locator about a right, and dashboardHandleFailure gives each failure to a fresh
 * IApiExceptionHandler.
 */
#include "vidarivoz/dashboard/dashboard_support.h"

#include <utility>

#include "foundation/service_locator.h"
#include "vidarivoz/api_exception/i_api_exception_handler.h"
#include "vidarivoz/scopes/scopes_bloc.h"

namespace vidarivoz {

bool dashboardCheckScope(pelmor_connection::Right right) {
  return foundation::ServiceLocator::instance().get<ScopesBloc>()->checkScope(right);
}

void dashboardHandleFailure(std::exception_ptr error, std::function<void()> onForbidden) {
  IApiExceptionHandler::Callbacks callbacks;
  // An empty onForbidden leaves the handler's default 403 callback in place.
  if (onForbidden) {
    // The exception passed to the callback is ignored; only the caller's action runs.
    callbacks.onForbiden = [onForbidden = std::move(onForbidden)](pelmor_connection::IApiException&) {
      onForbidden();
    };
  }
  IApiExceptionHandler(std::move(error), std::move(callbacks)).handle();
}

}  // namespace vidarivoz
