#pragma once
// The employee field of the login card: the employees of the card's UsersBloc, preset from the stored
// user, the computer's host name or the first employee. The chosen employee goes at once into the socket
// token load and LogInBloc, and the company list is fetched again.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <QString>
#include <QWidget>

#include "foundation/subscription.h"
#include "pelmor_connection/models/employee/model/employee_counted_list_model.h"
#include "vidarivoz/wd_dropdown_button.h"

namespace wd_desktop {

class UsersBloc;
class UsersState;

class EmployeeDropdown : public QWidget {
  Q_OBJECT

 public:
  // No label: the text of "Employee_name".
  explicit EmployeeDropdown(UsersBloc& users, std::optional<QString> label = std::nullopt,
                            QWidget* parent = nullptr);

  // Where the computer's host name comes from; empty: the system's. For tests.
  static void setHostNameSource(std::function<std::string()> source);
  static std::string hostName();

  vidarivoz::WdDropdownButton<std::string>* dropdown() const { return _dropdown; }

  // The employee to show: the stored user, else the host name, else the first key (each compared
  // without case), written with _setUser; nothing for an empty list.
  static std::optional<std::string> _getUserPreset(const pelmor_connection::EmployeeCountedListModel& employees);
  static void _setUser(const std::string& key);

 private:
  void _build(const UsersState& state);

  vidarivoz::WdDropdownButton<std::string>* _dropdown;
  std::optional<std::int64_t> _builtCount;
  foundation::Subscription _subscription;
};

}  // namespace wd_desktop
