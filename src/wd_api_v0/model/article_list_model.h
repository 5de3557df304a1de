/*
 * Holds a list of ArticleListModelList wrappers under the key "list". fieldTable maps it with
 * fm::list, and WD_MODEL_OPERATIONS is expanded with the struct's name.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/article_list_model_list.h"

namespace wd_api_v0 {

struct ArticleListModel {
  std::vector<ArticleListModelList> list;

  static constexpr std::string_view className = "ArticleListModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::list("list", &ArticleListModel::list)};
  }

  WD_MODEL_OPERATIONS(ArticleListModel)
};

}  // namespace wd_api_v0
