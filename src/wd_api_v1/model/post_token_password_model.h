/*
 * Declares the password-grant token body: the PostTokenModel fields without refreshToken. All six
 * keys are required, and clientSecret and pass carry redacted().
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

struct PostTokenPasswordModel {
  // Value-initialized to password. The field's type still admits refreshToken, because the table
  // does not restrict the value.
  PostTokenGrantTypeModel grantType{};
  std::string clientId;
  std::string clientSecret;
  std::string license;
  std::string user;
  std::string pass;

  static constexpr std::string_view className = "PostTokenPasswordModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::required("grantType", &PostTokenPasswordModel::grantType),
        fm::required("clientId", &PostTokenPasswordModel::clientId),
        fm::required("clientSecret", &PostTokenPasswordModel::clientSecret).redacted(),
        fm::required("license", &PostTokenPasswordModel::license),
        fm::required("user", &PostTokenPasswordModel::user),
        fm::required("pass", &PostTokenPasswordModel::pass).redacted()};
  }

  WD_MODEL_OPERATIONS(PostTokenPasswordModel)
};

}  // namespace wd_api_v1
