/*
 * Implements the helpers shared by the resource handlers. Each call looks up the SorvaneApiClient
 * in the service locator again, so a client registered or replaced later is seen by the next call.
 * Each endpoint factory builds a new endpoint object on one of that client's three REST clients:
 * the plain v1 client for authorization, licenses and the default endpoint, and the refreshing v1
 * or v0 client for every other endpoint. The failure helpers never return; they turn an exception
 * pointer or an operation name into one thrown exception.
 */
#include "pelmor_connection/src/api_source/resource_handlers/api_handler.h"

#include <memory>
#include <string>

#include "foundation/errors.h"
#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/i_api_exception.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"

namespace pelmor_connection {

namespace {

// Requires a registered SorvaneApiClient, because every helper below dereferences the result
// directly.
std::shared_ptr<SorvaneApiClient> sharedClient() {
  return foundation::ServiceLocator::instance().get<SorvaneApiClient>();
}

std::shared_ptr<wd_api_v1::ApiClient> plainV1() { return sharedClient()->plainApiClientV1; }
std::shared_ptr<wd_api_v1::ApiClient> refreshingV1() { return sharedClient()->refreshingApiClientV1; }
std::shared_ptr<wd_api_v0::ApiClient> refreshingV0() { return sharedClient()->refreshingApiClientV0; }

}  // namespace

ApiVersion ApiHandler::apiVersion() { return sharedClient()->apiVersion(); }

// When IApiException::from recognises the error, the converted exception is thrown by value;
// otherwise the original object is raised again with its type and message intact.
void ApiHandler::rethrowIApiException(std::exception_ptr error) {
  if (auto converted = IApiException::from(error)) throw *converted;
  std::rethrow_exception(error);
}

// Example: the operation "getProjects" gives the message "getProjects is not implemented".
void ApiHandler::throwNotImplemented(std::string_view operation) {
  throw foundation::UnimplementedError(std::string(operation) + " is not implemented");
}

// Example: the operation "getContractDetails" gives the message "getContractDetails gave no
// value".
void ApiHandler::throwMissingValue(std::string_view operation) {
  throw foundation::MissingValueError(std::string(operation) + " gave no value");
}

// Only these three factories use the plain v1 client; all the later ones use a refreshing client
// of the matching version.
wd_api_v1::AuthorizationApi ApiHandler::v1AuthorizationApi() { return wd_api_v1::AuthorizationApi(plainV1()); }
wd_api_v1::LicensesApi ApiHandler::v1LicenseApi() { return wd_api_v1::LicensesApi(plainV1()); }
wd_api_v1::DefaultApi ApiHandler::v1DefaultApi() { return wd_api_v1::DefaultApi(plainV1()); }
wd_api_v1::SystemApi ApiHandler::v1SystemApi() { return wd_api_v1::SystemApi(refreshingV1()); }
wd_api_v1::DocumentsApi ApiHandler::v1DocumentApi() { return wd_api_v1::DocumentsApi(refreshingV1()); }
wd_api_v0::DocumentsApi ApiHandler::v0DocumentApi() { return wd_api_v0::DocumentsApi(refreshingV0()); }
wd_api_v1::ProjectsApi ApiHandler::v1ProjectsApi() { return wd_api_v1::ProjectsApi(refreshingV1()); }
wd_api_v0::ProjectsApi ApiHandler::v0ProjectsApi() { return wd_api_v0::ProjectsApi(refreshingV0()); }
wd_api_v1::AddressesApi ApiHandler::v1AddressesApi() { return wd_api_v1::AddressesApi(refreshingV1()); }
wd_api_v0::AddressesApi ApiHandler::v0AddressesApi() { return wd_api_v0::AddressesApi(refreshingV0()); }
wd_api_v1::CompaniesApi ApiHandler::v1CompaniesApi() { return wd_api_v1::CompaniesApi(refreshingV1()); }
// The v0 factory for companies returns the v0 FirmsApi type.
wd_api_v0::FirmsApi ApiHandler::v0CompaniesApi() { return wd_api_v0::FirmsApi(refreshingV0()); }
wd_api_v1::EmployeesApi ApiHandler::v1EmployeesApi() { return wd_api_v1::EmployeesApi(refreshingV1()); }
wd_api_v0::EmployeesApi ApiHandler::v0EmployeesApi() { return wd_api_v0::EmployeesApi(refreshingV0()); }
wd_api_v1::SearchApi ApiHandler::v1SearchApi() { return wd_api_v1::SearchApi(refreshingV1()); }
wd_api_v1::GlobalSettingsApi ApiHandler::v1GlobalSettingsApi() {
  return wd_api_v1::GlobalSettingsApi(refreshingV1());
}
wd_api_v1::CalendarEventsApi ApiHandler::v1CalendarEventsApi() {
  return wd_api_v1::CalendarEventsApi(refreshingV1());
}

}  // namespace pelmor_connection
