/*
 * Expands WD_V1_MODEL for PostAddressesModelPostAddress with the macro from model_rules.h.
 */
#include "wd_api_v1/model/post_addresses_model_post_address.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(PostAddressesModelPostAddress)

}  // namespace wd_api_v1
