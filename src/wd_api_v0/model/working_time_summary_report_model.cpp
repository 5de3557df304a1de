/*
 * Defines WorkingTimeSummaryReportModel's operations through WD_V0_MODEL, so V0Rules governs its
 * reading.
 */
#include "wd_api_v0/model/working_time_summary_report_model.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(WorkingTimeSummaryReportModel)

}  // namespace wd_api_v0
