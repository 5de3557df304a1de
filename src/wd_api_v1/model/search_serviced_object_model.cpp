/*
 * Expands WD_V1_MODEL from model_rules.h for SearchServicedObjectModel.
 */
#include "wd_api_v1/model/search_serviced_object_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(SearchServicedObjectModel)

}  // namespace wd_api_v1
