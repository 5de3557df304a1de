/*
 * Expands the record macros for WorkOrderFormModelImageIndexed, matching the OPERATIONS and READER
 * lines declared in its class.
 */
#include "pelmor_connection/models/document/submodels/work_order_form_model_image_indexed.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(WorkOrderFormModelImageIndexed)
WD_APP_RECORD_DEFINE_READER(WorkOrderFormModelImageIndexed)

}  // namespace pelmor_connection
