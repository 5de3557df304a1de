#pragma once
// The login card: employee, password, company, the employee edited for, and the log-in button. Rebuilt
// with every state of the page's LogInPageBloc: the labelled employee field is made new, the password
// field takes the focus and the button shows the processing flag.

#include <QFrame>
#include <QPointer>

#include "foundation/subscription.h"

namespace vidarivoz {
class ProgressButton;
}

namespace wd_desktop {

class EmployeeDropdown;
class FirmDropdown;
class LogInPageBloc;
class LogInPageState;
class PasswordField;
class UsersBloc;

class LogInCard : public QFrame {
  Q_OBJECT

 public:
  static constexpr int maxWidth = 720;

  LogInCard(LogInPageBloc& logInPage, UsersBloc& users, QWidget* parent = nullptr);

  EmployeeDropdown* employeeDropdown() const { return _employeeDropdown; }
  EmployeeDropdown* editingForDropdown() const { return _editingForDropdown; }
  PasswordField* passwordField() const { return _passwordField; }
  FirmDropdown* firmDropdown() const { return _firmDropdown; }
  vidarivoz::ProgressButton* logInButton() const { return _logInButton; }
  // The control that Tab reaches after the log-in button.
  void setNextTabStop(QWidget* next);

 private:
  void _build(const LogInPageState& state);
  // Top to bottom: employee, password, company, the employee edited for, the log-in button, then the next.
  void _orderTabStops();

  UsersBloc& _users;
  EmployeeDropdown* _employeeDropdown;
  PasswordField* _passwordField;
  FirmDropdown* _firmDropdown;
  EmployeeDropdown* _editingForDropdown = nullptr;
  vidarivoz::ProgressButton* _logInButton;
  QPointer<QWidget> _nextTabStop;
  foundation::Subscription _subscription;
};

}  // namespace wd_desktop
