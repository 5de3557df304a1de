#pragma once

#include <QCoroTask>

#include "pelmor_connection/models/authorization/model/post_token_password_model.h"
#include "pelmor_connection/models/authorization/model/post_token_refresh_token_model.h"
#include "pelmor_connection/models/authorization/model/tokens_model.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_handler.h"

namespace pelmor_connection {

// Always v1 through the plain client: these never wait for or start a token refresh.
class ApiAuthorizationHandler : public ApiHandler {
 public:
  QCoro::Task<TokensModel> postTokenRefreshToken(PostTokenRefreshTokenModel model) const;
  // True when the server accepted the credentials; the answer body is ignored.
  QCoro::Task<bool> postVerifyCredentials(PostTokenPasswordModel model) const;
};

}  // namespace pelmor_connection
