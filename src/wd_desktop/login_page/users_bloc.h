#pragma once
// The employee list of the login card's dropdowns and the typed password. The list is fetched at creation;
// while it has not come, it is asked for again after each failure as long as the holder lives.

#include <optional>

#include <QCoroTask>

#include "foundation/state_holder.h"
#include "wd_desktop/login_page/sign_in_services.h"
#include "wd_desktop/login_page/users_event.h"
#include "wd_desktop/login_page/users_state.h"

namespace wd_desktop {

class UsersBloc : public foundation::Bloc<UsersEvent, UsersState> {
 public:
  // Adds getUsersList() at once.
  explicit UsersBloc(SignInServices services = SignInServices::defaults());

 private:
  QCoro::Task<> _onGetUsersList(GetUsersList event);
  struct EmployeesAnswer {
    std::optional<pelmor_connection::EmployeeCountedListModel> employees;  // nothing when the request failed
    bool unauthorized = false;
  };
  // One request for the list. A failure goes to the failure handler, unless silent; an unauthorised answer
  // always does (it logs out).
  QCoro::Task<EmployeesAnswer> _getEmployees(bool silent = false);

  SignInServices _services;
};

}  // namespace wd_desktop
