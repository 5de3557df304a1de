/*
 * Expands WD_V0_MODEL for AddressForReportModel using the rules in model_rules.h.
 */
#include "wd_api_v0/model/address_for_report_model.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(AddressForReportModel)

}  // namespace wd_api_v0
