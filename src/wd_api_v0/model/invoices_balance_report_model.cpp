/*
 * Expands WD_V0_MODEL from model_rules.h for InvoicesBalanceReportModel in this source file.
 */
#include "wd_api_v0/model/invoices_balance_report_model.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(InvoicesBalanceReportModel)

}  // namespace wd_api_v0
