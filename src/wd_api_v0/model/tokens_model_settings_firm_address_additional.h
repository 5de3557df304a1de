/*
 * Mirrors the innermost settings object of the tokensModel schema, whose only property, activated,
 * is required both there and here. The member starts false, so a default-made object reads as not
 * activated.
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

struct TokensModelSettingsFirmAddressAdditional {
  bool activated = false;

  static constexpr std::string_view className = "TokensModelSettingsFirmAddressAdditional";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::required("activated", &TokensModelSettingsFirmAddressAdditional::activated)};
  }

  WD_MODEL_OPERATIONS(TokensModelSettingsFirmAddressAdditional)
};

}  // namespace wd_api_v0
