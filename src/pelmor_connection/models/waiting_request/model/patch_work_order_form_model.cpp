/*
 * Expands the shared record definitions and the reader definitions for PatchWorkOrderFormModel.
 */
#include "pelmor_connection/models/waiting_request/model/patch_work_order_form_model.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(PatchWorkOrderFormModel)
WD_APP_RECORD_DEFINE_READER(PatchWorkOrderFormModel)

}  // namespace pelmor_connection
