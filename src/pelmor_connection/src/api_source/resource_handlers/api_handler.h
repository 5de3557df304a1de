#pragma once
// The base of the resource handlers: the version in use, the endpoint objects bound to the shared client's
// REST clients, and the failure conversion. Handlers keep no state; every call looks the client up anew.

#include <exception>
#include <string_view>

#include "pelmor_connection/api_client/api_version.h"
#include "wd_api_v0/api/addresses_api.h"
#include "wd_api_v0/api/documents_api.h"
#include "wd_api_v0/api/employees_api.h"
#include "wd_api_v0/api/firms_api.h"
#include "wd_api_v0/api/projects_api.h"
#include "wd_api_v1/api/addresses_api.h"
#include "wd_api_v1/api/authorization_api.h"
#include "wd_api_v1/api/calendar_events_api.h"
#include "wd_api_v1/api/companies_api.h"
#include "wd_api_v1/api/default_api.h"
#include "wd_api_v1/api/documents_api.h"
#include "wd_api_v1/api/employees_api.h"
#include "wd_api_v1/api/global_settings_api.h"
#include "wd_api_v1/api/licenses_api.h"
#include "wd_api_v1/api/projects_api.h"
#include "wd_api_v1/api/search_api.h"
#include "wd_api_v1/api/system_api.h"

namespace pelmor_connection {

class ApiHandler {
 protected:
  // The version of the registered SorvaneApiClient at this moment.
  static ApiVersion apiVersion();
  static bool isV0() { return apiVersion() == ApiVersion::v0; }
  static bool isV1() { return apiVersion() == ApiVersion::v1; }

  // An ApiException of either version leaves as IApiException; anything else is raised again unchanged.
  [[noreturn]] static void rethrowIApiException(std::exception_ptr error);
  // The failure of an operation that delivered nothing (empty answer, or no branch for the version).
  [[noreturn]] static void throwNotImplemented(std::string_view operation);
  // The failure of an operation whose answer was empty where a value is needed.
  [[noreturn]] static void throwMissingValue(std::string_view operation);

  // Plain v1 client: these never start a token refresh.
  static wd_api_v1::AuthorizationApi v1AuthorizationApi();
  static wd_api_v1::LicensesApi v1LicenseApi();
  static wd_api_v1::DefaultApi v1DefaultApi();
  // Refreshing clients.
  static wd_api_v1::SystemApi v1SystemApi();
  static wd_api_v1::DocumentsApi v1DocumentApi();
  static wd_api_v0::DocumentsApi v0DocumentApi();
  static wd_api_v1::ProjectsApi v1ProjectsApi();
  static wd_api_v0::ProjectsApi v0ProjectsApi();
  static wd_api_v1::AddressesApi v1AddressesApi();
  static wd_api_v0::AddressesApi v0AddressesApi();
  static wd_api_v1::CompaniesApi v1CompaniesApi();
  static wd_api_v0::FirmsApi v0CompaniesApi();
  static wd_api_v1::EmployeesApi v1EmployeesApi();
  static wd_api_v0::EmployeesApi v0EmployeesApi();
  static wd_api_v1::SearchApi v1SearchApi();
  static wd_api_v1::GlobalSettingsApi v1GlobalSettingsApi();
  static wd_api_v1::CalendarEventsApi v1CalendarEventsApi();
};

}  // namespace pelmor_connection
