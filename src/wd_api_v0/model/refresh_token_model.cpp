/*
 * Expands the WD_V0_MODEL rules from model_rules.h for RefreshTokenModel.
 */
#include "wd_api_v0/model/refresh_token_model.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(RefreshTokenModel)

}  // namespace wd_api_v0
