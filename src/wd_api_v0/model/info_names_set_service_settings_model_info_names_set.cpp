/*
 * Expands WD_V0_MODEL from model_rules.h for InfoNamesSetServiceSettingsModelInfoNamesSet in this
 * source file.
 */
#include "wd_api_v0/model/info_names_set_service_settings_model_info_names_set.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(InfoNamesSetServiceSettingsModelInfoNamesSet)

}  // namespace wd_api_v0
