/*
 * Declares one scope entry: a required value string and a required authorized flag, both plain
 * members rather than optionals.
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

struct TokensModelScopesList {
  std::string value;
  // Defaults to false, so a default-built entry reads as not authorized until it is set.
  bool authorized = false;

  static constexpr std::string_view className = "TokensModelScopesList";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::required("value", &TokensModelScopesList::value),
                      fm::required("authorized", &TokensModelScopesList::authorized)};
  }

  WD_MODEL_OPERATIONS(TokensModelScopesList)
};

}  // namespace wd_api_v0
