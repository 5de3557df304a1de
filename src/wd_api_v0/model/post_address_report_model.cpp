/*
 * Expands WD_V0_MODEL from model_rules.h for PostAddressReportModel in this source file.
 */
#include "wd_api_v0/model/post_address_report_model.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(PostAddressReportModel)

}  // namespace wd_api_v0
