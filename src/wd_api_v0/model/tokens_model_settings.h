/*
 * Declares the settings record of TokensModel, which holds only an optional firm member whose type
 * comes from tokens_model_settings_firm.h.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/tokens_model_settings_firm.h"

namespace wd_api_v0 {

struct TokensModelSettings {
  // Optional, so a settings record may carry no firm data at all; the table marks it with
  // fm::optional.
  std::optional<TokensModelSettingsFirm> firm;

  static constexpr std::string_view className = "TokensModelSettings";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("firm", &TokensModelSettings::firm)};
  }

  WD_MODEL_OPERATIONS(TokensModelSettings)
};

}  // namespace wd_api_v0
