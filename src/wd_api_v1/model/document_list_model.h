/*
 * Carries a list of documents plus count and totalCount. The list and both counters are bound to
 * JSON keys in the field table.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/document_model.h"

namespace wd_api_v1 {

struct DocumentListModel {
  std::vector<DocumentModel> documents;
  int64_t count = 0;
  // Separate from count. Nothing here enforces count <= totalCount or count == documents.size().
  int64_t totalCount = 0;

  static constexpr std::string_view className = "DocumentListModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::list("documents", &DocumentListModel::documents),
        fm::required("count", &DocumentListModel::count),
        fm::required("totalCount", &DocumentListModel::totalCount)};
  }

  WD_MODEL_OPERATIONS(DocumentListModel)
};

}  // namespace wd_api_v1
