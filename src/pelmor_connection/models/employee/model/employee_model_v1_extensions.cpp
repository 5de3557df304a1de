/*
 * Converts a v1 employee through employeeFromServer, so both server versions fill EmployeeModel
 * the same way.
 */
#include "pelmor_connection/models/employee/model/employee_model_v1_extensions.h"

namespace pelmor_connection::ExtendedApiV1Model {

EmployeeModel toAppModel(const wd_api_v1::EmployeeModel& source) { return employeeFromServer(source); }

}  // namespace pelmor_connection::ExtendedApiV1Model
