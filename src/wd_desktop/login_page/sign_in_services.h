#pragma once
// What the login card reads and calls outside its own holders, as replaceable functions. The defaults
// reach the program's own objects; tests give their own.

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include <QCoroTask>

#include "foundation/clock.h"
#include "pelmor_connection/models/authorization/model/post_token_password_model.h"
#include "pelmor_connection/models/employee/model/employee_counted_list_model.h"

namespace wd_desktop {

// While the login page lacks the employee list or the contract details, it asks for them again this long
// after each failed request, as the company list does.
inline constexpr std::chrono::milliseconds kLoginDataRetryDelay{1000};

struct SignInServices {
  // The licence number of the loaded contract details; "" while there are none.
  std::function<std::string()> licenseNumber;
  // The credential check of the server: true, or a failure.
  std::function<QCoro::Task<bool>(pelmor_connection::PostTokenPasswordModel)> verifyCredentials;
  // The employee list of the licence.
  std::function<QCoro::Task<pelmor_connection::EmployeeCountedListModel>()> getEmployees;
  // Shows a caught failure to the user; isOnLogInPage keeps an unauthorised answer from logging out.
  std::function<void(std::exception_ptr failure, bool isOnLogInPage)> handleFailure;
  // Replaces the login route by the home route.
  std::function<void()> openHomePage;
  // The clock of the pauses between requests for missing data; empty: the system clock.
  std::shared_ptr<foundation::Clock> clock;
  std::chrono::milliseconds retryDelay = kLoginDataRetryDelay;

  // The program's own objects; a function left empty here is filled from them too.
  static SignInServices defaults();
  SignInServices withDefaults() const;
};

}  // namespace wd_desktop
