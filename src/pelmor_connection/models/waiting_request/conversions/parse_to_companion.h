#pragma once
// The JSON texts of the waiting-requests table's "request_model" column back into queued records.

#include <string_view>

#include "pelmor_connection/models/waiting_request/model/handle_employee_action_model.h"
#include "pelmor_connection/models/waiting_request/model/patch_work_order_form_model.h"

namespace pelmor_connection {

namespace ParseToCompanion {
// Throw FormatException for text that is no JSON, TypeError for JSON that is no object and whatever the
// record's reader throws (missing or mistyped members, an unknown action text).
HandleEmployeeActionModel toHandleEmployeeActionModel(std::string_view requestModel);
PatchWorkOrderFormModel toPatchWorkOrderFormModel(std::string_view requestModel);
}  // namespace ParseToCompanion

}  // namespace pelmor_connection
