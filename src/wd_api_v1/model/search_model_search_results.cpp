/*
 * Expands WD_V1_MODEL from model_rules.h for SearchModelSearchResults.
 */
#include "wd_api_v1/model/search_model_search_results.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(SearchModelSearchResults)

}  // namespace wd_api_v1
