/*
 * Wraps a list of DocumentListModelList entries under the key "list". Unlike DocumentListModelV2,
 * it carries no count or totalCount.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/document_list_model_list.h"

namespace wd_api_v0 {

struct DocumentListModel {
  std::vector<DocumentListModelList> list;

  static constexpr std::string_view className = "DocumentListModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::list("list", &DocumentListModel::list)};
  }

  WD_MODEL_OPERATIONS(DocumentListModel)
};

}  // namespace wd_api_v0
