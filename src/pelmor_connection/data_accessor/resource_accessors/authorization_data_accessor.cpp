/*
 * Keeps the credential check to the desktop build before forwarding it to the API handler.
 */
#include "pelmor_connection/data_accessor/resource_accessors/authorization_data_accessor.h"

#include "pelmor_connection/api_client/api_info_helper.h"

namespace pelmor_connection {

QCoro::Task<bool> AuthorizationDataAccessor::postVerifyCredentials(PostTokenPasswordModel model) const {
  if (!ApiInfoHelper::isDesktop()) {
    // Thrown inside the coroutine, so the error reaches the caller when the returned task is
    // awaited.
    throw UnsupportedOperationError("The request should not be used, it is only used internally in the package");
  }
  // The model is moved on and the handler's answer returned unchanged.
  co_return co_await apiHandler.postVerifyCredentials(std::move(model));
}

}  // namespace pelmor_connection
