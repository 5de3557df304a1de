/*
 * Expands WD_V1_MODEL for PatchTimeTrackingCategoryModel using the macro from model_rules.h.
 */
#include "wd_api_v1/model/patch_time_tracking_category_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(PatchTimeTrackingCategoryModel)

}  // namespace wd_api_v1
