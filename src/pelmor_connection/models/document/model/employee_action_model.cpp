/*
 * Expands the record and reader definitions for EmployeeActionModel, using app_model_rules.h.
 */
#include "pelmor_connection/models/document/model/employee_action_model.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(EmployeeActionModel)
WD_APP_RECORD_DEFINE_READER(EmployeeActionModel)

}  // namespace pelmor_connection
