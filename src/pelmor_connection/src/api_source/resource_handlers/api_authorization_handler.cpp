/*
 * Two calls that always use v1: a token refresh and a credential check. Each converts the app
 * model to the v1 model, awaits the client and passes any exception to rethrowIApiException.
 */
#include "pelmor_connection/src/api_source/resource_handlers/api_authorization_handler.h"

#include <optional>

#include "pelmor_connection/models/authorization/conversions/post_token_model_v1_extensions.h"
#include "pelmor_connection/models/authorization/conversions/tokens_model_v1_extensions.h"

namespace pelmor_connection {

QCoro::Task<TokensModel> ApiAuthorizationHandler::postTokenRefreshToken(PostTokenRefreshTokenModel model) const {
  std::optional<TokensModel> result;
  try {
    const auto api = v1AuthorizationApi();
    const auto answer = co_await api.token(ExtendedAppModel2::toV1(model));
    if (answer) result = ExtendedAppModelV1::toAppModel(*answer);
  } catch (...) {
    rethrowIApiException(std::current_exception());
  }
  // An empty answer is reported as a missing value here, not as not-implemented.
  if (!result) throwMissingValue("postTokenRefreshToken");
  co_return std::move(*result);
}

QCoro::Task<bool> ApiAuthorizationHandler::postVerifyCredentials(PostTokenPasswordModel model) const {
  try {
    const auto api = v1DefaultApi();
    co_await api.verifyCredentials(ExtendedAppModel3::toV1CredentialsModel(model));
  } catch (...) {
    rethrowIApiException(std::current_exception());
  }
  // The result is true once the call completes with no exception escaping. The answer is never
  // read.
  co_return true;
}

}  // namespace pelmor_connection
