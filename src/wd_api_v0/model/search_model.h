/*
 * Older search result shape: a vector of SearchModelList entries under key list, each wrapping an
 * optional SearchModelValue. Unlike SearchModelV2, it has no count fields.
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

struct SearchModel {
  std::vector<SearchModelList> list;

  static constexpr std::string_view className = "SearchModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::list("list", &SearchModel::list)};
  }

  WD_MODEL_OPERATIONS(SearchModel)
};

}  // namespace wd_api_v0
