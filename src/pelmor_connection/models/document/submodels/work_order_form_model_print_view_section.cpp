/*
 * Expands the record macros for WorkOrderFormModelPrintViewSection, matching the OPERATIONS and
 * READER lines in its class.
 */
#include "pelmor_connection/models/document/submodels/work_order_form_model_print_view_section.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(WorkOrderFormModelPrintViewSection)
WD_APP_RECORD_DEFINE_READER(WorkOrderFormModelPrintViewSection)

}  // namespace pelmor_connection
