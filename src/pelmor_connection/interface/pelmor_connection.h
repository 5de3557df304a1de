#pragma once
// The one object through which the app reaches the host suite's data: one accessor per resource, and the
// scope name that stands for each right in the API version in use. Its constructor registers the
// connection-wide singletons (SorvaneApiClient, ConnectivityService, LocalDatabaseAccessor) in the service
// locator; the caller registers the facade itself afterwards. The embedded API definitions are read when a
// scope name is first asked for, not while the program starts.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "pelmor_connection/data_accessor/resource_accessors/addresses_data_accessor.h"
#include "pelmor_connection/data_accessor/resource_accessors/authorization_data_accessor.h"
#include "pelmor_connection/data_accessor/resource_accessors/calendar_events_data_accessor.h"
#include "pelmor_connection/data_accessor/resource_accessors/companies_data_accessor.h"
#include "pelmor_connection/data_accessor/resource_accessors/documents_data_accessor.h"
#include "pelmor_connection/data_accessor/resource_accessors/employees_data_accessor.h"
#include "pelmor_connection/data_accessor/resource_accessors/global_settings_data_accessor.h"
#include "pelmor_connection/data_accessor/resource_accessors/projects_data_accessor.h"
#include "pelmor_connection/data_accessor/resource_accessors/search_data_accessor.h"
#include "pelmor_connection/data_accessor/resource_accessors/settings_data_accessor.h"
#include "pelmor_connection/data_accessor/resource_accessors/system_data_accessor.h"
#include "pelmor_connection/data_accessor/rights/right.h"

namespace pelmor_connection {

class PelmorConnection {
 public:
  // onPelmorVersion gets the host suite's product version; getLicense gives the customer's licence number.
  PelmorConnection(std::function<void(std::string)> onPelmorVersion, std::function<std::string()> getLicense);
  PelmorConnection(const PelmorConnection&) = delete;
  PelmorConnection& operator=(const PelmorConnection&) = delete;

  const AuthorizationDataAccessor authorization;
  const CompaniesDataAccessor companies;
  const SearchDataAccessor search;
  const EmployeesDataAccessor employees;
  const AddressesDataAccessor addresses;
  const DocumentsDataAccessor documents;
  const ProjectsDataAccessor projects;
  const CalendarEventsDataAccessor calendarEvents;
  const GlobalSettingsDataAccessor globalSettings;
  const SettingsDataAccessor settings;
  const SystemDataAccessor system;

  // Right -> scope name of each version, built from the embedded definitions on the first call of any of the
  // three (then kept). The first call also checks that the definitions fit the field enumerations of every
  // accessor; it fails (RightsDefinitionError) when they do not.
  const std::map<Right, std::string>& scopeNamesV0() const;
  const std::map<Right, std::string>& scopeNamesV1() const;

  // The scope name of the right in the API version of the registered client at this moment; nothing when
  // that version has no scope for it (callers then have no scope to check).
  std::optional<std::string> getScopeName(Right right) const;

 private:
  struct ScopeNames {
    std::map<Right, std::string> v0;
    std::map<Right, std::string> v1;
  };
  const ScopeNames& _scopeNames() const;
};

}  // namespace pelmor_connection
