/*
 * Defines the WorkingTimeSummaryReportModel operations under V1Rules via WD_V1_MODEL.
 */
#include "wd_api_v1/model/working_time_summary_report_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(WorkingTimeSummaryReportModel)

}  // namespace wd_api_v1
