/*
 * Expands WD_V1_MODEL for PostLoggedTimeTrackingEntryDurationModel with the macro from
 * model_rules.h.
 */
#include "wd_api_v1/model/post_logged_time_tracking_entry_duration_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(PostLoggedTimeTrackingEntryDurationModel)

}  // namespace wd_api_v1
