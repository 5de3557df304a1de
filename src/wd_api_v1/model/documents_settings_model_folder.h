/*
 * Describes one document folder by name and active flag, plus the list of indexed registers that
 * belong to it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/documents_settings_model_folder_registers.h"

namespace wd_api_v1 {

struct DocumentsSettingsModelFolder {
  std::optional<std::string> name;
  // Optional bool, so an unset flag stays distinct from false.
  std::optional<bool> active;
  // Each element pairs an index string with an optional register.
  std::vector<DocumentsSettingsModelFolderRegisters> registers;

  static constexpr std::string_view className = "DocumentsSettingsModelFolder";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("name", &DocumentsSettingsModelFolder::name),
        fm::optional("active", &DocumentsSettingsModelFolder::active),
        fm::list("registers", &DocumentsSettingsModelFolder::registers)};
  }

  WD_MODEL_OPERATIONS(DocumentsSettingsModelFolder)
};

}  // namespace wd_api_v1
