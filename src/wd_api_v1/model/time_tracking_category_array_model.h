/*
 * Pairs an optional index string with one optional TimeTrackingCategoryModel under the keys index
 * and timeTrackingCategory, matching the timeTrackingCategoryArrayModel schema.
 * TimeTrackingSettingsModel keeps a vector of these pairs as its timeTrackingCategories list, so
 * each category travels with its index.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/time_tracking_category_model.h"

namespace wd_api_v1 {

struct TimeTrackingCategoryArrayModel {
  std::optional<std::string> index;
  std::optional<TimeTrackingCategoryModel> timeTrackingCategory;

  static constexpr std::string_view className = "TimeTrackingCategoryArrayModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("index", &TimeTrackingCategoryArrayModel::index),
        fm::optional("timeTrackingCategory", &TimeTrackingCategoryArrayModel::timeTrackingCategory)};
  }

  WD_MODEL_OPERATIONS(TimeTrackingCategoryArrayModel)
};

}  // namespace wd_api_v1
