/*
 * Expands WD_V0_MODEL for ServicedObjectModelBillingAddress with the rules from model_rules.h.
 */
#include "wd_api_v0/model/serviced_object_model_billing_address.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(ServicedObjectModelBillingAddress)

}  // namespace wd_api_v0
