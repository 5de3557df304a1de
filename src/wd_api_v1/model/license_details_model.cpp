/*
 * Expands the shared WD_V1_MODEL rules for LicenseDetailsModel from its header.
 */
#include "wd_api_v1/model/license_details_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(LicenseDetailsModel)

}  // namespace wd_api_v1
