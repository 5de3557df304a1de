/*
 * Expands the WD_V1_MODEL macro for ProjectModelDeliveryAddress in the wd_api_v1 namespace.
 */
#include "wd_api_v1/model/project_model_delivery_address.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(ProjectModelDeliveryAddress)

}  // namespace wd_api_v1
