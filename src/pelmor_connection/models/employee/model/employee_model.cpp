/*
 * Expands the operations macro only, as EmployeeModel declares no reader.
 */
#include "pelmor_connection/models/employee/model/employee_model.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(EmployeeModel)

}  // namespace pelmor_connection
