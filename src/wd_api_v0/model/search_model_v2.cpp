/*
 * Expands the WD_V0_MODEL rules from model_rules.h for SearchModelV2.
 */
#include "wd_api_v0/model/search_model_v2.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(SearchModelV2)

}  // namespace wd_api_v0
