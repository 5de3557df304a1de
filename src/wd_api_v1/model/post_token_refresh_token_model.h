/*
 * Declares the refresh-grant token body: grant type, client id and secret, and the refresh token.
 * All four keys are required, and the secret and the token carry redacted().
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/post_token_grant_type_model.h"

namespace wd_api_v1 {

struct PostTokenRefreshTokenModel {
  // Value-initialized to password, the first enumerator, so a caller building this body must
  // assign refreshToken here itself.
  PostTokenGrantTypeModel grantType{};
  std::string clientId;
  std::string clientSecret;
  std::string refreshToken;

  static constexpr std::string_view className = "PostTokenRefreshTokenModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::required("grantType", &PostTokenRefreshTokenModel::grantType),
        fm::required("clientId", &PostTokenRefreshTokenModel::clientId),
        fm::required("clientSecret", &PostTokenRefreshTokenModel::clientSecret).redacted(),
        fm::required("refreshToken", &PostTokenRefreshTokenModel::refreshToken).redacted()};
  }

  WD_MODEL_OPERATIONS(PostTokenRefreshTokenModel)
};

}  // namespace wd_api_v1
