/*
 * Declares the top-level search response: a list of results plus count and totalCount. Unlike most
 * fields in these models, both counts are marked required and start at 0. A default-constructed
 * SearchModel therefore has no results and zero counts.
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

struct SearchModel {
  std::vector<SearchModelSearchResults> searchResults;
  int64_t count = 0;
  int64_t totalCount = 0;

  static constexpr std::string_view className = "SearchModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::list("searchResults", &SearchModel::searchResults),
        fm::required("count", &SearchModel::count),
        fm::required("totalCount", &SearchModel::totalCount)};
  }

  WD_MODEL_OPERATIONS(SearchModel)
};

}  // namespace wd_api_v1
