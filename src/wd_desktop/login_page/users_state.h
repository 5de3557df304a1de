#pragma once
// The employees offered by the login card and the password typed there. Never persisted.

#include <cstddef>
#include <optional>
#include <string>

#include "pelmor_connection/models/employee/model/employee_counted_list_model.h"

namespace wd_desktop {

class UsersState {
 public:
  struct Changes {
    std::optional<pelmor_connection::EmployeeCountedListModel> employees;
    std::optional<std::string> pass;
  };

  UsersState(pelmor_connection::EmployeeCountedListModel employees, std::string pass)
      : _employees(std::move(employees)), _pass(std::move(pass)) {}
  // No employees (count and total count 0) and an empty password.
  static UsersState initial();

  const pelmor_connection::EmployeeCountedListModel& employees() const { return _employees; }
  const std::string& pass() const { return _pass; }
  UsersState copyWith(Changes changes) const;

  bool operator==(const UsersState& other) const;
  std::size_t hashCode() const;
  // "UsersState(employees: ..., pass: ***)"; the password is redacted.
  std::string toString() const;

 private:
  pelmor_connection::EmployeeCountedListModel _employees;
  std::string _pass;
};

}  // namespace wd_desktop
