/*
 * Defines TokensModelSettingsFirmAddress's operations, which V0Rules governs through WD_V0_MODEL.
 */
#include "wd_api_v0/model/tokens_model_settings_firm_address.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(TokensModelSettingsFirmAddress)

}  // namespace wd_api_v0
