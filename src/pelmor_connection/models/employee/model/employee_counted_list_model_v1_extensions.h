#pragma once

#include "pelmor_connection/models/employee/model/employee_counted_list_model.h"
#include "wd_api_v1/model/employees_model.h"

namespace pelmor_connection::ExtendedEmployeesModelV1 {

// The employees in the answer's order with the answer's count and total count.
EmployeeCountedListModel toAppModel(const wd_api_v1::EmployeesModel& source);

std::vector<EmployeeModel> getAppEmployeesList(const wd_api_v1::EmployeesModel& source);

}  // namespace pelmor_connection::ExtendedEmployeesModelV1
