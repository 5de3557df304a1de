/*
 * Mirrors settings.firm.address of the tokensModel schema, which holds only the optional
 * additional object. Because additional may be empty, code must check it before it reaches
 * activated inside it, and the table key "additional" must match the schema's name.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/tokens_model_settings_firm_address_additional.h"

namespace wd_api_v0 {

struct TokensModelSettingsFirmAddress {
  std::optional<TokensModelSettingsFirmAddressAdditional> additional;

  static constexpr std::string_view className = "TokensModelSettingsFirmAddress";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("additional", &TokensModelSettingsFirmAddress::additional)};
  }

  WD_MODEL_OPERATIONS(TokensModelSettingsFirmAddress)
};

}  // namespace wd_api_v0
