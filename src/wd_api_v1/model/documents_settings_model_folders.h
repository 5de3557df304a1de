/*
 * Pairs an index string with an optional folder, forming one element of the folders list in
 * DocumentsSettingsModel.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/documents_settings_model_folder.h"

namespace wd_api_v1 {

struct DocumentsSettingsModelFolders {
  // Text, like every index in these models. Position in the vector comes from list order, not from
  // this value.
  std::optional<std::string> index;
  std::optional<DocumentsSettingsModelFolder> folder;

  static constexpr std::string_view className = "DocumentsSettingsModelFolders";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("index", &DocumentsSettingsModelFolders::index),
        fm::optional("folder", &DocumentsSettingsModelFolders::folder)};
  }

  WD_MODEL_OPERATIONS(DocumentsSettingsModelFolders)
};

}  // namespace wd_api_v1
