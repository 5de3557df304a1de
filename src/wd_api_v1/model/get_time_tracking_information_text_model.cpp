/*
 * Expands the shared WD_V1_MODEL rules for GetTimeTrackingInformationTextModel from its header.
 */
#include "wd_api_v1/model/get_time_tracking_information_text_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(GetTimeTrackingInformationTextModel)

}  // namespace wd_api_v1
