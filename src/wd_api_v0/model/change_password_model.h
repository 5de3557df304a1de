/*
 * Carries an old and a new password as two plain strings. fieldTable lists both as required and
 * chains redacted() onto each, so the pair is always treated alike.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"

namespace wd_api_v0 {

struct ChangePasswordModel {
  std::string oldPassword;
  std::string newPassword;

  static constexpr std::string_view className = "ChangePasswordModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::required("oldPassword", &ChangePasswordModel::oldPassword).redacted(),
                      fm::required("newPassword", &ChangePasswordModel::newPassword).redacted()};
  }

  WD_MODEL_OPERATIONS(ChangePasswordModel)
};

}  // namespace wd_api_v0
