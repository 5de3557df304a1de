/*
 * Wraps a list of ExternalDocumentListModelList entries under the key "list", each holding at most
 * one ExternalDocumentsModel. Unlike AttachmentListModel, it carries no counters.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/external_document_list_model_list.h"

namespace wd_api_v0 {

struct ExternalDocumentListModel {
  std::vector<ExternalDocumentListModelList> list;

  static constexpr std::string_view className = "ExternalDocumentListModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::list("list", &ExternalDocumentListModel::list)};
  }

  WD_MODEL_OPERATIONS(ExternalDocumentListModel)
};

}  // namespace wd_api_v0
