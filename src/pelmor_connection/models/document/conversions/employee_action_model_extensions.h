#pragma once
// App employee actions to the v1 and v0 request bodies.

#include "pelmor_connection/models/document/model/employee_action_model.h"
#include "wd_api_v0/model/handle_employee_action_model.h"
#include "wd_api_v1/model/handle_employee_action_model.h"

namespace pelmor_connection {

namespace ExtendedEmployeeActionModelToV1 {
// Throws foundation::MissingValueError for an action record without action: the v1 body requires one.
wd_api_v1::HandleEmployeeActionModel toApiV1Model(const EmployeeActionModel& model);
}  // namespace ExtendedEmployeeActionModelToV1

namespace ExtendedEmployeeActionModelToV0 {
// Without action the v0 body carries 1 (read).
wd_api_v0::HandleEmployeeActionModel toApiV0Model(const EmployeeActionModel& model);
}  // namespace ExtendedEmployeeActionModelToV0

}  // namespace pelmor_connection
