#include "wd_desktop/login_page/users_bloc.h"

#include <exception>
#include <memory>
#include <utility>

#include "foundation/redaction.h"
#include "foundation/state_holder.h"

namespace wd_desktop {

namespace {
constexpr std::string_view usersEventType = "UsersEvent";

pelmor_connection::EmployeeCountedListModel emptyEmployeeList() {
  return pelmor_connection::EmployeeCountedListModel({.employees = std::vector<pelmor_connection::EmployeeModel>{}, .count = 0, .totalCount = 0});
}
}  // namespace

std::string GetUsersList::toString() const { return foundation::caseText(usersEventType, "getUsersList"); }

std::string SetPass::toString() const {
  return foundation::caseText(usersEventType, "setPass", {{"pass", foundation::redact(pass)}});
}

UsersState UsersState::initial() { return UsersState(emptyEmployeeList(), ""); }

UsersState UsersState::copyWith(Changes changes) const {
  return UsersState(changes.employees ? std::move(*changes.employees) : _employees,
                    changes.pass ? std::move(*changes.pass) : _pass);
}

bool UsersState::operator==(const UsersState& other) const {
  return _employees == other._employees && _pass == other._pass;
}

std::size_t UsersState::hashCode() const {
  return static_cast<std::size_t>(_employees.hashCode()) * 31 + std::hash<std::string>()(_pass);
}

std::string UsersState::toString() const {
  return "UsersState(employees: " + _employees.toString() + ", pass: " + foundation::redact(_pass) + ")";
}

UsersBloc::UsersBloc(SignInServices services) : Bloc(UsersState::initial()), _services(services.withDefaults()) {
  on<GetUsersList>(&UsersBloc::_onGetUsersList);
  on<SetPass>([this](SetPass e) { emit(state().copyWith({.pass = std::move(e.pass)})); });
  add(GetUsersList{});
}

QCoro::Task<> UsersBloc::_onGetUsersList(GetUsersList) {
  const std::weak_ptr<const void> life = alive();
  std::optional<pelmor_connection::EmployeeCountedListModel> employees = co_await _getEmployees();
  if (life.expired() || !employees) co_return;
  emit(state().copyWith({.employees = std::move(*employees)}));
}

QCoro::Task<std::optional<pelmor_connection::EmployeeCountedListModel>> UsersBloc::_getEmployees() {
  const auto getEmployees = _services.getEmployees;
  const auto handleFailure = _services.handleFailure;
  std::exception_ptr failure;
  try {
    co_return co_await getEmployees();
  } catch (...) {
    failure = std::current_exception();
  }
  handleFailure(failure, false);
  co_return std::nullopt;
}

}  // namespace wd_desktop
