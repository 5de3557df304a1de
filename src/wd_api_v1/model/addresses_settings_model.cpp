/*
 * Expands the WD_V1_MODEL macro from model_rules.h for AddressesSettingsModel.
 */
#include "wd_api_v1/model/addresses_settings_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(AddressesSettingsModel)

}  // namespace wd_api_v1
