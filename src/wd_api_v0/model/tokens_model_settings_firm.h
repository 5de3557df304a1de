/*
 * Mirrors settings.firm of the tokensModel schema with one optional nested address. fieldTable
 * pairs the JSON key "address" with the member, and the operations that WD_MODEL_OPERATIONS
 * declares work from that table, so the key must match the schema's name.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/tokens_model_settings_firm_address.h"

namespace wd_api_v0 {

struct TokensModelSettingsFirm {
  std::optional<TokensModelSettingsFirmAddress> address;

  static constexpr std::string_view className = "TokensModelSettingsFirm";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("address", &TokensModelSettingsFirm::address)};
  }

  WD_MODEL_OPERATIONS(TokensModelSettingsFirm)
};

}  // namespace wd_api_v0
