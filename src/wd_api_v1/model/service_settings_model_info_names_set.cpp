/*
 * Expands WD_V1_MODEL from model_rules.h for ServiceSettingsModelInfoNamesSet.
 */
#include "wd_api_v1/model/service_settings_model_info_names_set.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(ServiceSettingsModelInfoNamesSet)

}  // namespace wd_api_v1
