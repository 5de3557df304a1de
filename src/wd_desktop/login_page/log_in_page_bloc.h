#pragma once
// Runs the log-in of the login card: the credential check, the start of the host process and the wait
// until it is ready, then the home route. Holds the processing flag the log-in button shows.

#include <string>

#include <QCoroTask>

#include "foundation/state_holder.h"
#include "wd_desktop/login_page/log_in_page_event.h"
#include "wd_desktop/login_page/log_in_page_state.h"
#include "wd_desktop/login_page/sign_in_services.h"

namespace wd_desktop {

class LogInPageBloc : public foundation::Bloc<LogInPageEvent, LogInPageState> {
 public:
  explicit LogInPageBloc(SignInServices services = SignInServices::defaults());

  // True when the server accepts the credentials; never fails: a failure is shown (as on the login page)
  // and answers false.
  QCoro::Task<bool> isCredentialsOk(std::string licenseNumber, std::string user, std::string password);

 private:
  QCoro::Task<> _onLogIn(OnLogIn event);
  // A failed attempt: the flag goes back to false and the next attempt may start.
  void _endAttempt();

  SignInServices _services;
  bool _attemptRunning = false;
};

}  // namespace wd_desktop
