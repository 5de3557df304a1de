/*
 * Search response whose searchResults reuse SearchModelList entries, with two required 64-bit
 * counters added. count and totalCount default to 0 and are not derived from searchResults.size();
 * each is stored as given.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/search_model_list.h"

namespace wd_api_v0 {

struct SearchModelV2 {
  std::vector<SearchModelList> searchResults;
  int64_t count = 0;
  int64_t totalCount = 0;

  static constexpr std::string_view className = "SearchModelV2";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::list("searchResults", &SearchModelV2::searchResults),
                      fm::required("count", &SearchModelV2::count),
                      fm::required("totalCount", &SearchModelV2::totalCount)};
  }

  WD_MODEL_OPERATIONS(SearchModelV2)
};

}  // namespace wd_api_v0
