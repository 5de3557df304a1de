/*
 * Registers the authentication models in a given TypeRegistry: password change, credentials,
 * error, the three token request bodies, refresh token and the token response with its two scope
 * types. Unlike the address registrar, it also calls addEnum, for the grant type enum.
 */
#include <nlohmann/json.hpp>

#include "foundation/model_engine.h"
#include "wd_api_v1/deserialize.h"
#include "wd_api_v1/model/change_password_model.h"
#include "wd_api_v1/model/credentials_model.h"
#include "wd_api_v1/model/error_model.h"
#include "wd_api_v1/model/model_registry.h"
#include "wd_api_v1/model/post_token_grant_type_model.h"
#include "wd_api_v1/model/post_token_model.h"
#include "wd_api_v1/model/post_token_password_model.h"
#include "wd_api_v1/model/post_token_refresh_token_model.h"
#include "wd_api_v1/model/refresh_token_model.h"
#include "wd_api_v1/model/tokens_model.h"

namespace wd_api_v1 {

void registerAuthModels(TypeRegistry& registry) {
  registry.addModel<ChangePasswordModel>();
  registry.addModel<CredentialsModel>();
  registry.addModel<ErrorModel>();
  registry.addModel<PostTokenModel>();
  registry.addModel<PostTokenPasswordModel>();
  registry.addModel<PostTokenRefreshTokenModel>();
  registry.addModel<RefreshTokenModel>();
  registry.addModel<TokensModel>();
  registry.addModel<TokensModelScopes>();
  registry.addModel<TokensModelScopesList>();
  // The only addEnum call here. Its type is the one the grantType fields of the three token bodies
  // use.
  registry.addEnum<PostTokenGrantTypeModel>();
}

}  // namespace wd_api_v1
