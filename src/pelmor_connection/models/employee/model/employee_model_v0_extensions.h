#pragma once

#include "pelmor_connection/models/employee/model/employee_model.h"
#include "wd_api_v0/model/employee_model_v2.h"

namespace pelmor_connection::ExtendedApiV0ModelV2 {

// Key, name, group and avatar as they are.
EmployeeModel toAppModel(const wd_api_v0::EmployeeModelV2& source);

}  // namespace pelmor_connection::ExtendedApiV0ModelV2
