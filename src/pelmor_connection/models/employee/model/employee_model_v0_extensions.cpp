/*
 * Converts a v0 employee through employeeFromServer, the same template the v1 converter uses.
 */
#include "pelmor_connection/models/employee/model/employee_model_v0_extensions.h"

namespace pelmor_connection::ExtendedApiV0ModelV2 {

EmployeeModel toAppModel(const wd_api_v0::EmployeeModelV2& source) { return employeeFromServer(source); }

}  // namespace pelmor_connection::ExtendedApiV0ModelV2
