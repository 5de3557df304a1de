/*
 * Defines the TokensModelScopes model operations under V1Rules via WD_V1_MODEL.
 */
#include "wd_api_v1/model/tokens_model_scopes.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(TokensModelScopes)

}  // namespace wd_api_v1
