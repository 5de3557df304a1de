/*
 * Holds one page of attachment records plus two counters, and names each member in fieldTable
 * under its external key. The attachments vector is entered with fm::list, while count and
 * totalCount are entered as required.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/external_documents_model.h"

namespace wd_api_v0 {

struct AttachmentListModel {
  std::vector<ExternalDocumentsModel> attachments;
  // Both counters start at zero, so a default-built value holds defined numbers before anything
  // fills it.
  int64_t count = 0;
  int64_t totalCount = 0;

  static constexpr std::string_view className = "AttachmentListModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::list("attachments", &AttachmentListModel::attachments),
        fm::required("count", &AttachmentListModel::count),
        fm::required("totalCount", &AttachmentListModel::totalCount)};
  }

  WD_MODEL_OPERATIONS(AttachmentListModel)
};

}  // namespace wd_api_v0
