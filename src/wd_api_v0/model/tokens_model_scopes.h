/*
 * Declares the scopes wrapper of TokensModel, which holds only a list of scope entries described
 * with fm::list.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/tokens_model_scopes_list.h"

namespace wd_api_v0 {

struct TokensModelScopes {
  // Starts empty on default construction, and each element requires both value and authorized.
  std::vector<TokensModelScopesList> list;

  static constexpr std::string_view className = "TokensModelScopes";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::list("list", &TokensModelScopes::list)};
  }

  WD_MODEL_OPERATIONS(TokensModelScopes)
};

}  // namespace wd_api_v0
