#pragma once

#include "pelmor_connection/models/employee/model/employee_model.h"
#include "wd_api_v1/model/employee_model.h"

namespace pelmor_connection::ExtendedApiV1Model {

// Key, name, group and avatar as they are; isAvailableForTimeTrackingLogging is dropped.
EmployeeModel toAppModel(const wd_api_v1::EmployeeModel& source);

}  // namespace pelmor_connection::ExtendedApiV1Model
