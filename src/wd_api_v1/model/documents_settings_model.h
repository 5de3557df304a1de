/*
 * Top of the document settings tree: a list of indexed folders, each holding its indexed
 * registers, bound under the JSON key folders.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/documents_settings_model_folders.h"

namespace wd_api_v1 {

struct DocumentsSettingsModel {
  // Each element wraps an index with an optional folder, rather than holding a folder directly.
  std::vector<DocumentsSettingsModelFolders> folders;

  static constexpr std::string_view className = "DocumentsSettingsModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::list("folders", &DocumentsSettingsModel::folders)};
  }

  WD_MODEL_OPERATIONS(DocumentsSettingsModel)
};

}  // namespace wd_api_v1
