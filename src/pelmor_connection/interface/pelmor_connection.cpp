/*
 * Sets up the connection-wide services and reads the scope names of both API versions. The
 * constructor registers the API client, the connectivity service and the local database accessor,
 * in that order. The first scope-name query then checks every resource's field rights and caches
 * both maps.
 */
#include "pelmor_connection/interface/pelmor_connection.h"

#include <memory>
#include <utility>

#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/api_info_helper.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"
#include "pelmor_connection/connectivity/connectivity_service.h"
#include "pelmor_connection/connectivity/mocked_connectivity_service.h"
#include "pelmor_connection/data_accessor/resource_accessors/attachments_data_accessor.h"
#include "pelmor_connection/data_accessor/resource_accessors/items_data_accessor.h"
#include "pelmor_connection/data_accessor/resource_accessors/serviced_objects_data_accessor.h"
#include "pelmor_connection/data_accessor/rights/rights_reader.h"
#include "pelmor_connection/logging.h"
#include "pelmor_connection/src/local_database_source/local_database_definitions/local_database_accessor.h"

namespace pelmor_connection {

// Each accessor is value-initialized before the body runs. The body registers the singletons that
// the accessors fetch later.
PelmorConnection::PelmorConnection(std::function<void(std::string)> onPelmorVersion,
                                   std::function<std::string()> getLicense)
    : authorization(),
      companies(),
      search(),
      employees(),
      addresses(),
      documents(),
      projects(),
      calendarEvents(),
      globalSettings(),
      settings(),
      system() {
  auto& locator = foundation::ServiceLocator::instance();

  SorvaneApiClientCallbacks callbacks;
  // An empty onPelmorVersion leaves the client's callback unset instead of wrapping an empty
  // function.
  if (onPelmorVersion) {
    // The wrapper owns the moved function and passes each reported version on to it.
    callbacks.onPelmorVersion = [onPelmorVersion = std::move(onPelmorVersion)](const std::string& version) {
      onPelmorVersion(version);
    };
  }
  callbacks.onErrorLog = errorLogWritingEachFailureOnce();
  callbacks.getLicense = std::move(getLicense);
  callbacks.getUser = [] { return std::string(); };
  locator.registerSingleton<SorvaneApiClient>(std::make_shared<SorvaneApiClient>(std::move(callbacks)));

  const auto ignoreChange = [](bool) {};
  std::shared_ptr<ConnectivityService> connectivity;
  // Under tests the mocked service is registered, which also makes DocumentsDataAccessor always
  // use the server. Both choices ignore connectivity changes.
  if (ApiInfoHelper::isTest()) {
    connectivity = std::make_shared<MockedConnectivityService>(ignoreChange);
  } else {
    connectivity = std::make_shared<ConnectivityService>(ignoreChange);
  }
  locator.registerSingleton<ConnectivityService>(std::move(connectivity));

  locator.registerSingleton<LocalDatabaseAccessor>(std::make_shared<LocalDatabaseAccessor>());
}

// If any check throws, the static stays uninitialised, and the next call runs every check again.
const PelmorConnection::ScopeNames& PelmorConnection::_scopeNames() const {
  // The definitions are the same for every facade of the process: read and checked once.
  static const ScopeNames names = [] {
    // In the order the accessors are built.
    CompaniesDataAccessor::checkRights();
    EmployeesDataAccessor::checkRights();
    AddressesDataAccessor::checkRights();
    ItemsDataAccessor::checkRights();
    DocumentsDataAccessor::checkRights();
    ProjectsDataAccessor::checkRights();
    ServicedObjectsDataAccessor::checkRights();
    AttachmentsDataAccessor::checkRights();
    // The v0 map is built before the v1 map. A missing number or dot in either throws
    // RightsDefinitionError from here.
    return ScopeNames{RightsReaderBase::getScopesNamesFromOpenApi(ApiVersion::v0),
                      RightsReaderBase::getScopesNamesFromOpenApi(ApiVersion::v1)};
  }();
  return names;
}

const std::map<Right, std::string>& PelmorConnection::scopeNamesV0() const { return _scopeNames().v0; }

const std::map<Right, std::string>& PelmorConnection::scopeNamesV1() const { return _scopeNames().v1; }

std::optional<std::string> PelmorConnection::getScopeName(Right right) const {
  // The version is read on each call, so a client that switches versions changes the answer. Any
  // version other than v0 uses the v1 map.
  const auto version = foundation::ServiceLocator::instance().get<SorvaneApiClient>()->apiVersion();
  const auto& map = version == ApiVersion::v0 ? scopeNamesV0() : scopeNamesV1();
  auto it = map.find(right);
  // Example: on v1 with no scope ending in ".179", reportRead gives nullopt.
  if (it == map.end()) return std::nullopt;
  return it->second;
}

}  // namespace pelmor_connection
