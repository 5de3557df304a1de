/*
 * Expands WD_V1_MODEL from model_rules.h for ServiceSettingsModel.
 */
#include "wd_api_v1/model/service_settings_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(ServiceSettingsModel)

}  // namespace wd_api_v1
