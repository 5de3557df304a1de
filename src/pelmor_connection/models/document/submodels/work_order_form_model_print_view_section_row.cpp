/*
 * Expands the record macros for WorkOrderFormModelPrintViewSectionRow, matching the OPERATIONS and
 * READER lines declared in its class.
 */
#include "pelmor_connection/models/document/submodels/work_order_form_model_print_view_section_row.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(WorkOrderFormModelPrintViewSectionRow)
WD_APP_RECORD_DEFINE_READER(WorkOrderFormModelPrintViewSectionRow)

}  // namespace pelmor_connection
