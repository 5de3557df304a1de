/*
 * Expands the record macros for WorkOrderFormModelImage, matching the OPERATIONS and READER lines
 * in its class.
 */
#include "pelmor_connection/models/document/submodels/work_order_form_model_image.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(WorkOrderFormModelImage)
WD_APP_RECORD_DEFINE_READER(WorkOrderFormModelImage)

}  // namespace pelmor_connection
