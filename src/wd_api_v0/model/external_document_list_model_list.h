/*
 * Wraps one optional ExternalDocumentsModel under the key "externalDocument", so any element of
 * ExternalDocumentListModel::list may be empty. The same ExternalDocumentsModel type is also
 * listed directly in AttachmentListModel.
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

struct ExternalDocumentListModelList {
  std::optional<ExternalDocumentsModel> externalDocument;

  static constexpr std::string_view className = "ExternalDocumentListModelList";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("externalDocument", &ExternalDocumentListModelList::externalDocument)};
  }

  WD_MODEL_OPERATIONS(ExternalDocumentListModelList)
};

}  // namespace wd_api_v0
