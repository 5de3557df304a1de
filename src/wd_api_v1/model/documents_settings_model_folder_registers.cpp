/*
 * Expands WD_V1_MODEL for DocumentsSettingsModelFolderRegisters, the type declared in the included
 * header.
 */
#include "wd_api_v1/model/documents_settings_model_folder_registers.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(DocumentsSettingsModelFolderRegisters)

}  // namespace wd_api_v1
