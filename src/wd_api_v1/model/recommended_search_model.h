/*
 * Declares a recommendation search result: a list of SearchModelSearchResults entries and a
 * required integer count.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/search_model_search_results.h"

namespace wd_api_v1 {

struct RecommendedSearchModel {
  // Bound with fm::list and empty by default.
  std::vector<SearchModelSearchResults> recommendationResults;
  // Defaults to 0 and is required. It is stored separately from the vector's size.
  int64_t count = 0;

  static constexpr std::string_view className = "RecommendedSearchModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::list("recommendationResults", &RecommendedSearchModel::recommendationResults),
        fm::required("count", &RecommendedSearchModel::count)};
  }

  WD_MODEL_OPERATIONS(RecommendedSearchModel)
};

}  // namespace wd_api_v1
