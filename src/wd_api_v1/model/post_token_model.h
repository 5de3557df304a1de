/*
 * Declares a token request body that carries the fields of both grant types: client id and secret,
 * license, user login and a refresh token. Its fieldTable marks all seven keys required and tags
 * clientSecret, pass and refreshToken with redacted().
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

struct PostTokenModel {
  // The empty braces value-initialize this to zero, which is the first enumerator, password.
  PostTokenGrantTypeModel grantType{};
  std::string clientId;
  std::string clientSecret;
  std::string license;
  std::string user;
  std::string pass;
  std::string refreshToken;

  static constexpr std::string_view className = "PostTokenModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::required("grantType", &PostTokenModel::grantType),
        fm::required("clientId", &PostTokenModel::clientId),
        fm::required("clientSecret", &PostTokenModel::clientSecret).redacted(),
        fm::required("license", &PostTokenModel::license),
        fm::required("user", &PostTokenModel::user),
        fm::required("pass", &PostTokenModel::pass).redacted(),
        fm::required("refreshToken", &PostTokenModel::refreshToken).redacted()};
  }

  WD_MODEL_OPERATIONS(PostTokenModel)
};

}  // namespace wd_api_v1
