/*
 * Logs a failed server call as a warning in the desktop category, adding the exception's text when
 * the failure is a std::exception.
 */
#include "wd_desktop/login_page/api_failure.h"

#include "foundation/logging.h"
#include "wd_desktop/logging.h"

namespace wd_desktop {

void handleApiFailure(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    qCWarning(lcWdDesktop) << "server call failed:" << error.what();
  } catch (...) {
    qCWarning(lcWdDesktop) << "server call failed";
  }
}

}  // namespace wd_desktop
