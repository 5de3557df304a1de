#include "pelmor_connection/api_client/api_info_helper.h"

#include <cstdlib>
#include <string>

namespace pelmor_connection {

namespace {

std::optional<bool>& desktopOverride() {
  static std::optional<bool> value;
  return value;
}

const char* environmentValue(std::string_view name) { return std::getenv(std::string(name).c_str()); }

}  // namespace

bool ApiInfoHelper::isTest() { return environmentValue(testRunnerVariable) != nullptr; }

bool ApiInfoHelper::isDesktop() {
  if (desktopOverride()) return *desktopOverride();
  if (isTest()) return false;
#ifdef _WIN32
  return true;
#else
  const char* mode = environmentValue(desktopModeVariable);
  return mode != nullptr && std::string_view(mode) == "1";
#endif
}

void ApiInfoHelper::setDesktopOverride(std::optional<bool> value) { desktopOverride() = value; }

}  // namespace pelmor_connection
