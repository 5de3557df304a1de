#include "wd_desktop/login_page/sign_in_services.h"

#include <utility>

#include "pelmor_connection/src/api_source/resource_handlers/api_authorization_handler.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_employee_handler.h"
#include "wd_desktop/app_router.h"
#include "wd_desktop/logging.h"

namespace wd_desktop {

namespace {

QCoro::Task<bool> verifyWithServer(pelmor_connection::PostTokenPasswordModel model) {
  co_return co_await pelmor_connection::ApiAuthorizationHandler().postVerifyCredentials(std::move(model));
}

QCoro::Task<pelmor_connection::EmployeeCountedListModel> employeesOfServer() {
  co_return co_await pelmor_connection::ApiEmployeeHandler().getEmployees();
}

void logFailure(std::exception_ptr failure, bool isOnLogInPage) {
  try {
    if (failure) std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    qCWarning(lcWdDesktop).noquote() << "sign-in:" << (isOnLogInPage ? "credential check" : "request")
                                     << "failed:" << error.what();
  } catch (...) {
    qCWarning(lcWdDesktop) << "sign-in: unknown failure";
  }
}

void replaceByHomeRoute() {
  if (AppRouter* router = AppRouter::instance()) router->replace(AppRoute::homeRoute);
}

}  // namespace

SignInServices SignInServices::defaults() {
  return SignInServices{
      .licenseNumber = [] { return std::string(); },
      .verifyCredentials = &verifyWithServer,
      .getEmployees = &employeesOfServer,
      .handleFailure = &logFailure,
      .openHomePage = &replaceByHomeRoute,
  };
}

SignInServices SignInServices::withDefaults() const {
  SignInServices filled = defaults();
  if (licenseNumber) filled.licenseNumber = licenseNumber;
  if (verifyCredentials) filled.verifyCredentials = verifyCredentials;
  if (getEmployees) filled.getEmployees = getEmployees;
  if (handleFailure) filled.handleFailure = handleFailure;
  if (openHomePage) filled.openHomePage = openHomePage;
  return filled;
}

}  // namespace wd_desktop
