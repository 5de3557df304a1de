/*
 * Expands the WD_V1_MODEL macro for RecommendedSearchModel in the wd_api_v1 namespace.
 */
#include "wd_api_v1/model/recommended_search_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(RecommendedSearchModel)

}  // namespace wd_api_v1
