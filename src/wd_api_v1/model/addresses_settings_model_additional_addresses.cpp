/*
 * Expands the WD_V1_MODEL macro from model_rules.h for AddressesSettingsModelAdditionalAddresses.
 */
#include "wd_api_v1/model/addresses_settings_model_additional_addresses.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(AddressesSettingsModelAdditionalAddresses)

}  // namespace wd_api_v1
