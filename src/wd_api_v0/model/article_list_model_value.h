/*
 * Wraps one optional ArticleModel under the key "article". fieldTable maps it, and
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
#include "wd_api_v0/model/article_model.h"

namespace wd_api_v0 {

struct ArticleListModelValue {
  std::optional<ArticleModel> article;

  static constexpr std::string_view className = "ArticleListModelValue";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("article", &ArticleListModelValue::article)};
  }

  WD_MODEL_OPERATIONS(ArticleListModelValue)
};

}  // namespace wd_api_v0
