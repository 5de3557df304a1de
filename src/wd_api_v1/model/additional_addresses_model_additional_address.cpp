/*
 * Expands the WD_V1_MODEL macro from model_rules.h for AdditionalAddressesModelAdditionalAddress.
 */
#include "wd_api_v1/model/additional_addresses_model_additional_address.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(AdditionalAddressesModelAdditionalAddress)

}  // namespace wd_api_v1
