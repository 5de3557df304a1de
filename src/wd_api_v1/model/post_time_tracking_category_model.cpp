/*
 * Expands the WD_V1_MODEL macro for PostTimeTrackingCategoryModel in the wd_api_v1 namespace.
 */
#include "wd_api_v1/model/post_time_tracking_category_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(PostTimeTrackingCategoryModel)

}  // namespace wd_api_v1
