/*
 * Expands the WD_V1_MODEL macro for RefreshTokenModel in the wd_api_v1 namespace.
 */
#include "wd_api_v1/model/refresh_token_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(RefreshTokenModel)

}  // namespace wd_api_v1
