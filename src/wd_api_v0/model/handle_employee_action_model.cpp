/*
 * Expands WD_V0_MODEL from model_rules.h for HandleEmployeeActionModel in this source file.
 */
#include "wd_api_v0/model/handle_employee_action_model.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(HandleEmployeeActionModel)

}  // namespace wd_api_v0
