/*
 * Holds one page of DocumentModel records with count and totalCount, the same three-part shape as
 * AttachmentListModel and FirmListModel. The documents vector is entered with fm::list, and both
 * counters are required and default to zero.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/document_model.h"

namespace wd_api_v0 {

struct DocumentListModelV2 {
  std::vector<DocumentModel> documents;
  int64_t count = 0;
  int64_t totalCount = 0;

  static constexpr std::string_view className = "DocumentListModelV2";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::list("documents", &DocumentListModelV2::documents),
        fm::required("count", &DocumentListModelV2::count),
        fm::required("totalCount", &DocumentListModelV2::totalCount)};
  }

  WD_MODEL_OPERATIONS(DocumentListModelV2)
};

}  // namespace wd_api_v0
