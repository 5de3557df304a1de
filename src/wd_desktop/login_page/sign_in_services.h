#pragma once
// What the login card reads and calls outside its own holders, as replaceable functions. The defaults
// reach the program's own objects; tests give their own.

#include <exception>
#include <functional>
#include <string>

#include <QCoroTask>

#include "pelmor_connection/models/authorization/model/post_token_password_model.h"
#include "pelmor_connection/models/employee/model/employee_counted_list_model.h"

namespace wd_desktop {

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

  // The program's own objects; a function left empty here is filled from them too.
  static SignInServices defaults();
  SignInServices withDefaults() const;
};

}  // namespace wd_desktop
