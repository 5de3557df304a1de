/*
 * Expands WD_V1_MODEL for DocumentsSettingsModelFolderRegister, the type declared in the included
 * header.
 */
#include "wd_api_v1/model/documents_settings_model_folder_register.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(DocumentsSettingsModelFolderRegister)

}  // namespace wd_api_v1
