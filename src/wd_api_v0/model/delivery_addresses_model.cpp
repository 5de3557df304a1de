/*
 * Expands WD_V0_MODEL from model_rules.h for DeliveryAddressesModel in this translation unit.
 */
#include "wd_api_v0/model/delivery_addresses_model.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(DeliveryAddressesModel)

}  // namespace wd_api_v0
