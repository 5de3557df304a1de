/*
 * Holds a single required string read from the liveTicker key, using the same fieldTable and
 * WD_MODEL_OPERATIONS pattern as the other models here.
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

struct NewsModel {
  std::string liveTicker;

  static constexpr std::string_view className = "NewsModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::required("liveTicker", &NewsModel::liveTicker)};
  }

  WD_MODEL_OPERATIONS(NewsModel)
};

}  // namespace wd_api_v1
