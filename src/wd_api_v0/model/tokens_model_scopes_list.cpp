/*
 * Expands WD_V0_MODEL for TokensModelScopesList with the rules from model_rules.h.
 */
#include "wd_api_v0/model/tokens_model_scopes_list.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(TokensModelScopesList)

}  // namespace wd_api_v0
