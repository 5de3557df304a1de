/*
 * Expands the shared WD_V1_MODEL rules for LoggedTimeTrackingEntryListModel from its header.
 */
#include "wd_api_v1/model/logged_time_tracking_entry_list_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(LoggedTimeTrackingEntryListModel)

}  // namespace wd_api_v1
