/*
 * Converts the app's employee action into the request body for v1 or v0. Both versions copy
 * rejectReason and note unchanged. v1 maps the action through its text into the v1 enum, while v0
 * takes the integer code directly.
 */
#include "pelmor_connection/models/document/conversions/employee_action_model_extensions.h"

#include <optional>

#include "foundation/errors.h"

namespace pelmor_connection {

namespace ExtendedEmployeeActionModelToV1 {

wd_api_v1::HandleEmployeeActionModel toApiV1Model(const EmployeeActionModel& model) {
  using V1Action = wd_api_v1::HandleEmployeeActionModelEmployeeActionEnum;
  const auto text = EmployeeActionConverter::getString(model.action());
  std::optional<V1Action> action;
  if (text) action = foundation::model::enumFromText<V1Action>(*text);
  // If the converter has no text for the action, or the text names no v1 enum value, no request
  // can be built and a MissingValueError is thrown.
  if (!action) throw foundation::MissingValueError("HandleEmployeeActionModel: employeeAction is required");
  return {.employeeAction = *action, .rejectReason = model.rejectReason(), .note = model.note()};
}

}  // namespace ExtendedEmployeeActionModelToV1

namespace ExtendedEmployeeActionModelToV0 {

wd_api_v0::HandleEmployeeActionModel toApiV0Model(const EmployeeActionModel& model) {
  return {.employeeAction = EmployeeActionConverter::getIntApiV0(model.action()),
          .rejectReason = model.rejectReason(),
          .note = model.note()};
}

}  // namespace ExtendedEmployeeActionModelToV0

}  // namespace pelmor_connection
