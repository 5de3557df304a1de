/*
 * Expands WD_V1_MODEL for PatchLoggedTimeTrackingEntryModel with the macro from model_rules.h.
 */
#include "wd_api_v1/model/patch_logged_time_tracking_entry_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(PatchLoggedTimeTrackingEntryModel)

}  // namespace wd_api_v1
