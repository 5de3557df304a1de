/*
 * Expands the shared WD_V1_MODEL rules for LoggedTimeTrackingEntryModel from its header.
 */
#include "wd_api_v1/model/logged_time_tracking_entry_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(LoggedTimeTrackingEntryModel)

}  // namespace wd_api_v1
