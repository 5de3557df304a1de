/*
 * Defines TokensModelSettingsFirmAddressAdditional's operations under V0Rules; its only field is a
 * bool.
 */
#include "wd_api_v0/model/tokens_model_settings_firm_address_additional.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(TokensModelSettingsFirmAddressAdditional)

}  // namespace wd_api_v0
