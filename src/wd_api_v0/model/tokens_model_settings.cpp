/*
 * Expands WD_V0_MODEL for TokensModelSettings with the rules from model_rules.h.
 */
#include "wd_api_v0/model/tokens_model_settings.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(TokensModelSettings)

}  // namespace wd_api_v0
