/*
 * Pairs an index string with an optional register description, forming one element of a folder's
 * registers list.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/documents_settings_model_folder_register.h"

namespace wd_api_v1 {

struct DocumentsSettingsModelFolderRegisters {
  std::optional<std::string> index;
  // Named register_ because register is a reserved keyword; the table binds it to the JSON key
  // register.
  std::optional<DocumentsSettingsModelFolderRegister> register_;

  static constexpr std::string_view className = "DocumentsSettingsModelFolderRegisters";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("index", &DocumentsSettingsModelFolderRegisters::index),
        fm::optional("register", &DocumentsSettingsModelFolderRegisters::register_)};
  }

  WD_MODEL_OPERATIONS(DocumentsSettingsModelFolderRegisters)
};

}  // namespace wd_api_v1
