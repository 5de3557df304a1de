/*
 * Returns a capture-free lambda that holds no client of its own, so a client must be registered
 * whenever it is called.
 */
#include "vidarivoz/settings/api_client_base_path.h"

#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"

namespace vidarivoz {

ApiBasePathSetter apiClientBasePathSetter() {
  return [](const std::string& address) {
    foundation::ServiceLocator::instance().get<pelmor_connection::SorvaneApiClient>()->setBasePath(address);
  };
}

}  // namespace vidarivoz
