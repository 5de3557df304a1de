/*
 * Wraps at most one DocumentModel under the key "document". Because the member is a std::optional
 * and is entered with fm::optional, the wrapper can exist with no document inside it.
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

struct DocumentListModelValue {
  std::optional<DocumentModel> document;

  static constexpr std::string_view className = "DocumentListModelValue";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("document", &DocumentListModelValue::document)};
  }

  WD_MODEL_OPERATIONS(DocumentListModelValue)
};

}  // namespace wd_api_v0
