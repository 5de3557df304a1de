/*
 * Expands WD_V1_MODEL for EmployeePatchModel, the type declared in the included header.
 */
#include "wd_api_v1/model/employee_patch_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(EmployeePatchModel)

}  // namespace wd_api_v1
