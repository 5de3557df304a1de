/*
 * Declares the post address nested in a search project entry. It holds only an optional addressKey
 * string, listed in fieldTable under the same wire name.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"

namespace wd_api_v1 {

struct SearchProjectModelPostAddress {
  std::optional<std::string> addressKey;

  static constexpr std::string_view className = "SearchProjectModelPostAddress";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("addressKey", &SearchProjectModelPostAddress::addressKey)};
  }

  WD_MODEL_OPERATIONS(SearchProjectModelPostAddress)
};

}  // namespace wd_api_v1
