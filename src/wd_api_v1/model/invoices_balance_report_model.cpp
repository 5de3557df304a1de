/*
 * Expands the shared WD_V1_MODEL rules for InvoicesBalanceReportModel from its header.
 */
#include "wd_api_v1/model/invoices_balance_report_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(InvoicesBalanceReportModel)

}  // namespace wd_api_v1
