/*
 * Answers where the process runs and which endpoint the refreshing v0 client talks to. The answers
 * come from environment variables, a process-wide override and the base address of the client
 * registered in the service locator. The address tests compare prefixes, so no URL parsing is
 * needed.
 */
#include "pelmor_connection/api_client/api_info_helper.h"

#include <cstdlib>
#include <string>

#include "foundation/build_settings.h"
#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"

namespace pelmor_connection {

namespace {

// A function-local static gives one value for the whole process, built on first use and empty
// until setDesktopOverride stores one.
std::optional<bool>& desktopOverride() {
  static std::optional<bool> value;
  return value;
}

// getenv needs a null-terminated name, which a string_view does not promise, so the name is copied
// first.
const char* environmentValue(std::string_view name) { return std::getenv(std::string(name).c_str()); }

// Also the host must end where the endpoint's does: "https://api.x.example@elsewhere" is not on the endpoint.
bool isAtEndpoint(std::string_view baseAddress, std::string_view endpoint) {
  if (!baseAddress.starts_with(endpoint)) return false;
  return baseAddress.size() == endpoint.size() || baseAddress[endpoint.size()] == '/';
}

std::string refreshingV0BasePath() {
  return foundation::ServiceLocator::instance().get<SorvaneApiClient>()->refreshingApiClientV0->basePath;
}

}  // namespace

bool ApiInfoHelper::isTest() { return environmentValue(testRunnerVariable) != nullptr; }

bool ApiInfoHelper::isDesktop() {
  // The override is checked before the test check, so a test can force the desktop road.
  if (desktopOverride()) return *desktopOverride();
  if (isTest()) return false;
#ifdef _WIN32
  return true;
#else
  const char* mode = environmentValue(desktopModeVariable);
  // Any other value, including "true" or an empty one, keeps the HTTPS road.
  return mode != nullptr && std::string_view(mode) == "1";
#endif
}

void ApiInfoHelper::setDesktopOverride(std::optional<bool> value) { desktopOverride() = value; }

bool ApiInfoHelper::isApi() { return isApi(refreshingV0BasePath()); }

bool ApiInfoHelper::isBetaApi() { return isBetaApi(refreshingV0BasePath()); }

bool ApiInfoHelper::isApi(std::string_view baseAddress) {
  return isAtEndpoint(baseAddress, foundation::buildSettings::apiV0BaseUrl);
}

bool ApiInfoHelper::isBetaApi(std::string_view baseAddress) {
  return isAtEndpoint(baseAddress, foundation::buildSettings::apiBetaBaseUrl);
}

}  // namespace pelmor_connection
