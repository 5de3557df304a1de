/*
 * Expands the record macros for WorkOrderFormModelPrintViewSectionField, matching the OPERATIONS
 * and READER lines declared in its class.
 */
#include "pelmor_connection/models/document/submodels/work_order_form_model_print_view_section_field.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(WorkOrderFormModelPrintViewSectionField)
WD_APP_RECORD_DEFINE_READER(WorkOrderFormModelPrintViewSectionField)

}  // namespace pelmor_connection
