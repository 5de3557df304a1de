/*
 * Wraps one optional ArticleListModelValue under the key "value". fieldTable maps it, and
 * WD_MODEL_OPERATIONS is expanded with the struct's name.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/article_list_model_value.h"

namespace wd_api_v0 {

struct ArticleListModelList {
  // Nested model; when the key is absent the optional stays empty.
  std::optional<ArticleListModelValue> value;

  static constexpr std::string_view className = "ArticleListModelList";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("value", &ArticleListModelList::value)};
  }

  WD_MODEL_OPERATIONS(ArticleListModelList)
};

}  // namespace wd_api_v0
