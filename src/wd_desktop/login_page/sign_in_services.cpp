/*
 * Supplies the program's own sign-in functions and fills a partial set of services with them. Each
 * default looks its service up in the locator when it is called. Only the license number checks
 * for registration first, and it gives an empty string when no ContractDetailsBloc is registered.
 */
#include "wd_desktop/login_page/sign_in_services.h"

#include <utility>

#include "foundation/service_locator.h"
#include "pelmor_connection/interface/pelmor_connection.h"
#include "vidarivoz/api_exception/i_api_exception_handler.h"
#include "wd_desktop/app_router.h"
#include "wd_desktop/login_page/contract_details_bloc/contract_details_bloc.h"

namespace wd_desktop {

namespace {

std::string contractLicenseNumber() {
  auto& locator = foundation::ServiceLocator::instance();
  if (!locator.isRegistered<ContractDetailsBloc>()) return {};
  return locator.get<ContractDetailsBloc>()->licenseNumber();
}

// Takes the model by value and moves it on to the server call.
QCoro::Task<bool> verifyWithServer(pelmor_connection::PostTokenPasswordModel model) {
  const auto connection = foundation::ServiceLocator::instance().get<pelmor_connection::PelmorConnection>();
  co_return co_await connection->authorization.postVerifyCredentials(std::move(model));
}

QCoro::Task<pelmor_connection::EmployeeCountedListModel> employeesOfServer() {
  const auto connection = foundation::ServiceLocator::instance().get<pelmor_connection::PelmorConnection>();
  co_return co_await connection->employees.getEmployees();
}

void showFailure(std::exception_ptr failure, bool isOnLogInPage) {
  vidarivoz::IApiExceptionHandler(std::move(failure)).handle(isOnLogInPage);
}

// Without a router nothing happens.
void replaceByHomeRoute() {
  if (AppRouter* router = AppRouter::instance()) router->replace(AppRoute::homeRoute);
}

}  // namespace

SignInServices SignInServices::defaults() {
  return SignInServices{
      .licenseNumber = &contractLicenseNumber,
      .verifyCredentials = &verifyWithServer,
      .getEmployees = &employeesOfServer,
      .handleFailure = &showFailure,
      .openHomePage = &replaceByHomeRoute,
      .clock = foundation::systemClock(),
  };
}

// Starts from the defaults and keeps each function or clock that is set; retryDelay is copied as
// given. For example, services with only openHomePage set end up with that openHomePage and the
// defaults for every other function.
SignInServices SignInServices::withDefaults() const {
  SignInServices filled = defaults();
  if (licenseNumber) filled.licenseNumber = licenseNumber;
  if (verifyCredentials) filled.verifyCredentials = verifyCredentials;
  if (getEmployees) filled.getEmployees = getEmployees;
  if (handleFailure) filled.handleFailure = handleFailure;
  if (openHomePage) filled.openHomePage = openHomePage;
  if (clock) filled.clock = clock;
  filled.retryDelay = retryDelay;
  return filled;
}

}  // namespace wd_desktop
