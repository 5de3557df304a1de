/*
 * Expands the record and reader definitions for WorkOrderFormModel, with app_model_rules.h in
 * scope.
 */
#include "pelmor_connection/models/document/model/work_order_form_model.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(WorkOrderFormModel)
WD_APP_RECORD_DEFINE_READER(WorkOrderFormModel)

}  // namespace pelmor_connection
