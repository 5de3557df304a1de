#pragma once
// The employee list of the login card's dropdowns (fetched once, at creation) and the typed password.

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
  // The list, or nothing when the request failed (the failure is shown).
  QCoro::Task<std::optional<pelmor_connection::EmployeeCountedListModel>> _getEmployees();

  SignInServices _services;
};

}  // namespace wd_desktop
