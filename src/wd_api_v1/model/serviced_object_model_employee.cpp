/*
 * Expands WD_V1_MODEL from model_rules.h for ServicedObjectModelEmployee.
 */
#include "wd_api_v1/model/serviced_object_model_employee.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(ServicedObjectModelEmployee)

}  // namespace wd_api_v1
