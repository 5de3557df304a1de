/*
 * Holds the login card's employee list and typed password, and starts fetching the list from the
 * constructor. SetPass replaces only the password. GetUsersList runs a coroutine that calls
 * _getEmployees and keeps retrying after a pause on the services' clock until a list comes or the
 * answer is unauthorised. Only a received list is emitted. Both handlers go through copyWith, so
 * the field they do not touch stays as it was.
 */
#include "wd_desktop/login_page/users_bloc.h"

#include <exception>
#include <memory>
#include <utility>

#include "foundation/redaction.h"
#include "foundation/state_holder.h"
#include "vidarivoz/api_exception/i_api_exception_handler.h"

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

// An unset member of Changes keeps the current value and a set one is moved in, so {.pass = "x"}
// leaves the employees as they were.
UsersState UsersState::copyWith(Changes changes) const {
  return UsersState(changes.employees ? std::move(*changes.employees) : _employees,
                    changes.pass ? std::move(*changes.pass) : _pass);
}

bool UsersState::operator==(const UsersState& other) const {
  return _employees == other._employees && _pass == other._pass;
}

std::size_t UsersState::hashCode() const {
  // Computes employeesHash * 31 + passHash in size_t arithmetic, which wraps on overflow.
  return static_cast<std::size_t>(_employees.hashCode()) * 31 + std::hash<std::string>()(_pass);
}

std::string UsersState::toString() const {
  return "UsersState(employees: " + _employees.toString() + ", pass: " + foundation::redact(_pass) + ")";
}

// withDefaults fills every empty service function, so the handlers can call them without a check.
// The handlers are registered before add, so the first GetUsersList finds its handler.
UsersBloc::UsersBloc(SignInServices services) : Bloc(UsersState::initial()), _services(services.withDefaults()) {
  on<GetUsersList>(&UsersBloc::_onGetUsersList);
  on<SetPass>([this](SetPass e) { emit(state().copyWith({.pass = std::move(e.pass)})); });
  add(GetUsersList{});
}

QCoro::Task<> UsersBloc::_onGetUsersList(GetUsersList) {
  // These values are taken before the first co_await. Because the coroutine may outlive the bloc,
  // after each await it checks life and uses these copies instead of _services.
  const QPointer<const QObject> life = alive();
  const std::shared_ptr<foundation::Clock> clock = _services.clock;
  const std::chrono::milliseconds retryDelay = _services.retryDelay;
  EmployeesAnswer answer = co_await _getEmployees();
  // A host that is not up yet or lost the connection answers later: ask again, silently, until the list
  // comes, the answer is unauthorised or the login card ends.
  while (!answer.employees && !answer.unauthorized) {
    if (life.isNull()) co_return;
    if (!co_await clock->delay(retryDelay, lifetime())) co_return;
    answer = co_await _getEmployees(true);
  }
  if (life.isNull() || !answer.employees) co_return;
  emit(state().copyWith({.employees = std::move(*answer.employees)}));
}

QCoro::Task<UsersBloc::EmployeesAnswer> UsersBloc::_getEmployees(bool silent) {
  // Copied into the coroutine frame, so the request and the failure report use values that stay
  // valid across the co_await.
  const auto getEmployees = _services.getEmployees;
  const auto handleFailure = _services.handleFailure;
  std::exception_ptr failure;
  try {
    // Awaited into a local first: GCC 12 destroys a co_await result inside an aggregate initialiser twice.
    pelmor_connection::EmployeeCountedListModel employees = co_await getEmployees();
    EmployeesAnswer answer;
    answer.employees = std::move(employees);
    co_return answer;
  } catch (...) {
    failure = std::current_exception();
  }
  const bool unauthorized = vidarivoz::IApiExceptionHandler::isUnauthorized(failure);
  // Only the first, non-silent request reports an ordinary failure. An unauthorised answer is
  // always reported, and passing false for isOnLogInPage lets it lead to logout.
  if (!silent || unauthorized) handleFailure(failure, false);
  co_return EmployeesAnswer{.unauthorized = unauthorized};
}

}  // namespace wd_desktop
