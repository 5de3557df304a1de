#include "vidarivoz/dashboard/dashboard_support.h"

#include "pelmor_connection/api_client/i_api_exception.h"
#include "vidarivoz/logging.h"

namespace vidarivoz {

bool dashboardCheckScope(pelmor_connection::Right) { return true; }

void dashboardHandleFailure(std::exception_ptr error, std::function<void()> onForbidden) {
  try {
    std::rethrow_exception(error);
  } catch (const pelmor_connection::IApiException& e) {
    if (e.apiException().code() == 403 && onForbidden) {
      onForbidden();
      return;
    }
  } catch (...) {
  }
}

}  // namespace vidarivoz
