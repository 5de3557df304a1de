/*
 * Expands WD_V1_MODEL for DocumentsSettingsModelFolders, the type declared in the included header.
 */
#include "wd_api_v1/model/documents_settings_model_folders.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(DocumentsSettingsModelFolders)

}  // namespace wd_api_v1
