/*
 * Expands WD_V1_MODEL from model_rules.h for ServicedObjectModelBillingAddress.
 */
#include "wd_api_v1/model/serviced_object_model_billing_address.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(ServicedObjectModelBillingAddress)

}  // namespace wd_api_v1
