/*
 * Expands WD_V1_MODEL from model_rules.h for the top-level SearchModel.
 */
#include "wd_api_v1/model/search_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(SearchModel)

}  // namespace wd_api_v1
