/*
 * Defines the TimeTrackingCategoryModel operations under V1Rules via WD_V1_MODEL.
 */
#include "wd_api_v1/model/time_tracking_category_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(TimeTrackingCategoryModel)

}  // namespace wd_api_v1
