/*
 * Expands the shared record definitions and the reader definitions for HandleEmployeeActionModel.
 */
#include "pelmor_connection/models/waiting_request/model/handle_employee_action_model.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(HandleEmployeeActionModel)
WD_APP_RECORD_DEFINE_READER(HandleEmployeeActionModel)

}  // namespace pelmor_connection
