/*
 * Expands WD_V0_MODEL for SearchServicedObjectModel with the rules from model_rules.h.
 */
#include "wd_api_v0/model/search_serviced_object_model.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(SearchServicedObjectModel)

}  // namespace wd_api_v0
