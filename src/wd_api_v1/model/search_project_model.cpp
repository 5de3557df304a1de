/*
 * Expands WD_V1_MODEL from model_rules.h for SearchProjectModel.
 */
#include "wd_api_v1/model/search_project_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(SearchProjectModel)

}  // namespace wd_api_v1
