/*
 * Declares one search result element, which wraps a single optional SearchModelValue under the
 * wire name value. Which entry kind the result holds is decided inside that value type, not here.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/search_model_value.h"

namespace wd_api_v1 {

struct SearchModelSearchResults {
  std::optional<SearchModelValue> value;

  static constexpr std::string_view className = "SearchModelSearchResults";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("value", &SearchModelSearchResults::value)};
  }

  WD_MODEL_OPERATIONS(SearchModelSearchResults)
};

}  // namespace wd_api_v1
