/*
 * One search result entry holding an optional SearchModelValue under key value. SearchModel and
 * SearchModelV2 both use this entry type, so a change to it affects both.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/search_model_value.h"

namespace wd_api_v0 {

struct SearchModelList {
  std::optional<SearchModelValue> value;

  static constexpr std::string_view className = "SearchModelList";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("value", &SearchModelList::value)};
  }

  WD_MODEL_OPERATIONS(SearchModelList)
};

}  // namespace wd_api_v0
