/*
 * Builds the login card's column of fields and keeps it in step with LogInPageBloc. The
 * constructor lays out the fixed widgets and calls _build once with the current state. It calls
 * _build again on every later state through the subscription. Each build replaces the editing-for
 * dropdown with a new one, so the tab chain, which points at that dropdown's combo box, has to be
 * laid again afterwards. _orderTabStops also runs when setNextTabStop changes the last link.
 */
#include "wd_desktop/login_page/log_in_card.h"

#include <vector>

#include <QVBoxLayout>

#include "vidarivoz/progress_button.h"
#include "vidarivoz/theme/theme_manager.h"
#include "vidarivoz/translations/translator.h"
#include "vidarivoz/wd_dropdown_button.h"
#include "wd_desktop/login_page/employee_dropdown.h"
#include "wd_desktop/login_page/firm_dropdown.h"
#include "wd_desktop/login_page/log_in_page_bloc.h"
#include "wd_desktop/login_page/password_field.h"
#include "wd_desktop/login_page/users_bloc.h"

namespace wd_desktop {

namespace {
// At construction the column indexes are employee 0, password 1, company 2, spacing 3 and button
// 4. Inserting at 3 puts the dropdown before the spacing, so the button stays below the spacing.
constexpr int editingForPosition = 3;  // after employee, password and company
}

LogInCard::LogInCard(LogInPageBloc& logInPage, UsersBloc& users, QWidget* parent)
    : QFrame(parent), _users(users) {
  setObjectName(QStringLiteral("LogInCard"));
  setFrameShape(QFrame::StyledPanel);
  setMaximumWidth(maxWidth);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, vidarivoz::ThemeManager::current().cardColor);
  setPalette(palette);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(8);
  _employeeDropdown = new EmployeeDropdown(users, std::nullopt, this);
  _employeeDropdown->setObjectName(QStringLiteral("EmployeeDropdown"));
  column->addWidget(_employeeDropdown);
  _passwordField = new PasswordField(users, logInPage, this);
  _passwordField->setObjectName(QStringLiteral("PasswordField"));
  column->addWidget(_passwordField);
  _firmDropdown = new FirmDropdown(this);
  _firmDropdown->setObjectName(QStringLiteral("FirmDropdown"));
  column->addWidget(_firmDropdown);
  column->addSpacing(16);
  // The button sends the password held by UsersBloc, which the password field updates on every
  // change of its text.
  _logInButton = new vidarivoz::ProgressButton(
      [&logInPage, &users] { logInPage.add(OnLogIn{users.state().pass()}); }, logInPage.state().isProcessing(),
      vidarivoz::qTranslated("Log_in"), this);
  _logInButton->setObjectName(QStringLiteral("LogInButton"));
  column->addWidget(_logInButton, 0, Qt::AlignLeft);

  _build(logInPage.state());
  _subscription = logInPage.listen([this](const LogInPageState& state) { _build(state); });
}

void LogInCard::_build(const LogInPageState& state) {
  auto* column = static_cast<QVBoxLayout*>(layout());
  // On the first build the pointer is null and delete does nothing; on later builds the old
  // dropdown leaves the layout as it is destroyed.
  delete _editingForDropdown;
  _editingForDropdown = new EmployeeDropdown(_users, vidarivoz::qTranslated("Editing_for"), this);
  _editingForDropdown->setObjectName(QStringLiteral("EditingForDropdown"));
  column->insertWidget(editingForPosition, _editingForDropdown);
  _orderTabStops();
  _passwordField->requestFocus();
  _logInButton->setProcessing(state.isProcessing());
}

void LogInCard::setNextTabStop(QWidget* next) {
  _nextTabStop = next;
  _orderTabStops();
}

void LogInCard::_orderTabStops() {
  std::vector<QWidget*> stops = {_employeeDropdown->dropdown()->comboBox(), _passwordField->lineEdit(),
                                 _firmDropdown->dropdown()->comboBox(),
                                 _editingForDropdown->dropdown()->comboBox(), _logInButton};
  if (_nextTabStop) stops.push_back(_nextTabStop);
  // Links each stop to the one after it: five stops give four setTabOrder calls, and six stops,
  // with a next stop set, give five.
  for (std::size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
}

}  // namespace wd_desktop
