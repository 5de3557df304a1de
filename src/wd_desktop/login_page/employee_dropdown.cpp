/*
 * Builds the login card's employee dropdown from UsersBloc's list and rebuilds it when the number
 * of employees changes. Each build works out a preset key and runs it through _setUser, just like
 * every choice the user makes. _setUser updates the socket token load, sets the user in LogInBloc
 * and asks FirmPickBloc for the firms again. The host name used for matching comes from a
 * replaceable static source, with the system's host name as fallback.
 */
#include "wd_desktop/login_page/employee_dropdown.h"

#include <utility>
#include <vector>

#include <QSysInfo>
#include <QVBoxLayout>

#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"
#include "vidarivoz/firm_pick/firm_pick_bloc.h"
#include "vidarivoz/login/log_in_bloc.h"
#include "vidarivoz/selection_field.h"
#include "vidarivoz/translations/translator.h"
#include "vidarivoz/wd_icons.h"
#include "wd_desktop/logging.h"
#include "wd_desktop/login_page/users_bloc.h"

namespace wd_desktop {

namespace {

std::function<std::string()>& hostNameSource() {
  // Static, so a source set through setHostNameSource applies to every dropdown, including ones
  // created later.
  static std::function<std::string()> source;
  return source;
}

// Upper-cased through QString, so letters outside ASCII are also compared without case.
std::string upper(const std::string& text) { return QString::fromStdString(text).toUpper().toStdString(); }

// The first key equal to the wanted one without case.
std::optional<std::string> findKey(const pelmor_connection::EmployeeCountedListModel& employees,
                                   const std::string& wanted) {
  const std::string wantedUpper = upper(wanted);
  for (const auto& employee : employees.employees()) {
    // Employees without a key are skipped, and the key is returned as stored: looking for "mk"
    // among "Ab" and "MK" returns "MK".
    if (employee.key() && upper(*employee.key()) == wantedUpper) return *employee.key();
  }
  return std::nullopt;
}

}  // namespace

EmployeeDropdown::EmployeeDropdown(UsersBloc& users, std::optional<QString> label, QWidget* parent)
    : QWidget(parent) {
  const QString labelText = label ? *label : vidarivoz::qTranslated("Employee_name");
  _dropdown = new vidarivoz::WdDropdownButton<std::string>(
      {.labelText = labelText, .prefixIcon = vidarivoz::wdIcons().person()}, {},
      [](const std::string& key) { _setUser(key); }, std::nullopt);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new vidarivoz::SelectionField(_dropdown, this));
  _build(users.state());
  _subscription = users.listen([this](const UsersState& state) {
    // Rebuilds only when the count differs from the last build, so a list with different entries
    // but the same count keeps the old items.
    if (!_builtCount || state.employees().count() != *_builtCount) _build(state);
  });
}

void EmployeeDropdown::setHostNameSource(std::function<std::string()> source) {
  hostNameSource() = std::move(source);
}

std::string EmployeeDropdown::hostName() {
  if (hostNameSource()) return hostNameSource()();
  return QSysInfo::machineHostName().toStdString();
}

void EmployeeDropdown::_build(const UsersState& state) {
  // Remembered so that the listener can skip states whose count has not changed.
  _builtCount = state.employees().count();
  std::vector<vidarivoz::WdDropdownButton<std::string>::Item> items;
  for (const auto& employee : state.employees().employees()) {
    // An employee without a key appears with an empty key and an empty label.
    const std::string key = employee.key().value_or("");
    items.push_back({key, QString::fromStdString(key)});
  }
  // _getUserPreset already calls _setUser, so every build sends the preset again to the token
  // load, LogInBloc and FirmPickBloc.
  _dropdown->setItems(std::move(items), _getUserPreset(state.employees()));
}

std::optional<std::string> EmployeeDropdown::_getUserPreset(
    const pelmor_connection::EmployeeCountedListModel& employees) {
  const std::string storedUser =
      foundation::ServiceLocator::instance().get<vidarivoz::LogInBloc>()->state().user();
  std::optional<std::string> preset = findKey(employees, storedUser);
  if (!preset) preset = findKey(employees, hostName());
  // Falls back to the first employee even when it has no key, which gives the empty string.
  if (!preset && !employees.employees().empty()) preset = employees.employees().front().key().value_or("");
  if (preset) _setUser(*preset);
  return preset;
}

void EmployeeDropdown::_setUser(const std::string& key) {
  // Failures from the lookups or the calls are logged here and not passed on, because this runs
  // from the dropdown callback and from each build.
  try {
    auto& locator = foundation::ServiceLocator::instance();
    locator.get<pelmor_connection::SorvaneApiClient>()->updateSocketTokenLoad(key);
    locator.get<vidarivoz::LogInBloc>()->add(vidarivoz::SetUser{key});
    locator.get<vidarivoz::FirmPickBloc>()->add(vidarivoz::GetFirms{});
  } catch (const std::exception& error) {
    qCWarning(lcWdDesktop) << "employee choice:" << error.what();
  }
}

}  // namespace wd_desktop
