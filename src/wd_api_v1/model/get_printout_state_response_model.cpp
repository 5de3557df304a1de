/*
 * Expands the shared WD_V1_MODEL rules for GetPrintoutStateResponseModel from its header.
 */
#include "wd_api_v1/model/get_printout_state_response_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(GetPrintoutStateResponseModel)

}  // namespace wd_api_v1
