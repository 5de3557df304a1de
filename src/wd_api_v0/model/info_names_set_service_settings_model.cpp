/*
 * Expands WD_V0_MODEL from model_rules.h for InfoNamesSetServiceSettingsModel in this source file.
 */
#include "wd_api_v0/model/info_names_set_service_settings_model.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(InfoNamesSetServiceSettingsModel)

}  // namespace wd_api_v0
