/*
 * Holds one page of articles as "items" together with count and totalCount. The items are entered
 * with fm::list. The two counts are plain integers defaulting to 0 and are the only fields marked
 * required. WD_MODEL_OPERATIONS is expanded with the struct's name.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/article_model.h"

namespace wd_api_v0 {

struct ArticleListModelV2 {
  std::vector<ArticleModel> items;
  // Not optional: it stays 0 until a value is read.
  int64_t count = 0;
  int64_t totalCount = 0;

  static constexpr std::string_view className = "ArticleListModelV2";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::list("items", &ArticleListModelV2::items),
                      fm::required("count", &ArticleListModelV2::count),
                      fm::required("totalCount", &ArticleListModelV2::totalCount)};
  }

  WD_MODEL_OPERATIONS(ArticleListModelV2)
};

}  // namespace wd_api_v0
