#pragma once
// What the dashboard's state holders ask of the shared holders: rights and the failure handler.

#include <exception>
#include <functional>

#include "pelmor_connection/data_accessor/rights/right.h"

namespace vidarivoz {

// ScopesBloc::checkScope of the ScopesBloc in the service locator.
bool dashboardCheckScope(pelmor_connection::Right right);

// Hands a caught failure to a new IApiExceptionHandler with the default callbacks; a given onForbidden
// replaces the callback of status 403.
void dashboardHandleFailure(std::exception_ptr error, std::function<void()> onForbidden = {});

}  // namespace vidarivoz
