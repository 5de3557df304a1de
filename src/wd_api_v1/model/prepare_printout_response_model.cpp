/*
 * Expands the WD_V1_MODEL macro for PreparePrintoutResponseModel in the wd_api_v1 namespace.
 */
#include "wd_api_v1/model/prepare_printout_response_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(PreparePrintoutResponseModel)

}  // namespace wd_api_v1
