/*
 * Holds the license, user and pass strings, and fieldTable lists all three as required. Only pass
 * carries redacted(), so license and user are entered as ordinary required fields.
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

struct CredentialsModel {
  std::string license;
  std::string user;
  std::string pass;

  static constexpr std::string_view className = "CredentialsModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::required("license", &CredentialsModel::license),
                      fm::required("user", &CredentialsModel::user),
                      fm::required("pass", &CredentialsModel::pass).redacted()};
  }

  WD_MODEL_OPERATIONS(CredentialsModel)
};

}  // namespace wd_api_v0
