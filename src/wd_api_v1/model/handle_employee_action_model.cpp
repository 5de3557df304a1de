/*
 * Expands the shared WD_V1_MODEL rules for HandleEmployeeActionModel from its header.
 */
#include "wd_api_v1/model/handle_employee_action_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(HandleEmployeeActionModel)

}  // namespace wd_api_v1
