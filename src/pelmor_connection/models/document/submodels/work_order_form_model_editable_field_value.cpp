/*
 * Expands the record and reader definitions for WorkOrderFormModelEditableFieldValue, with
 * app_model_rules.h included for them.
 */
#include "pelmor_connection/models/document/submodels/work_order_form_model_editable_field_value.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(WorkOrderFormModelEditableFieldValue)
WD_APP_RECORD_DEFINE_READER(WorkOrderFormModelEditableFieldValue)

}  // namespace pelmor_connection
