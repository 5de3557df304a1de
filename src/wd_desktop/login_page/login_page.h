#pragma once
// The page of the login route: the product heading, the maker's logo, the login card with its two state
// holders, and the contract card.

#include <functional>
#include <memory>

#include <QWidget>

#include "foundation/subscription.h"
#include "wd_desktop/login_page/sign_in_services.h"

class QLabel;

namespace wd_desktop {

class BaseScaffold;
class LogInCard;
class LogInPageBloc;
class UsersBloc;

struct LoginPageOptions {
  // Empty functions: the program's own objects.
  SignInServices services;
  // Builds the contract card of the right half; empty: LicenseCard.
  std::function<QWidget*()> contractCard;
};

class LoginPage : public QWidget {
  Q_OBJECT

 public:
  explicit LoginPage(LoginPageOptions options = {}, QWidget* parent = nullptr);
  ~LoginPage() override;

  LogInPageBloc& logInPageBloc() const { return *_logInPage; }
  UsersBloc& usersBloc() const { return *_users; }
  LogInCard* logInCard() const { return _card; }

  // Whether a login page exists, that is the login route is shown.
  static bool isOpen();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<LogInPageBloc> _logInPage;
  std::unique_ptr<UsersBloc> _users;
  BaseScaffold* _scaffold = nullptr;
  foundation::Subscription _contractDetails;
  LogInCard* _card = nullptr;
};

}  // namespace wd_desktop
