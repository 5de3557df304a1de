/*
 * Expands the WD_V0_MODEL rules from model_rules.h for SearchAddressModelPostAddresses.
 */
#include "wd_api_v0/model/search_address_model_post_addresses.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(SearchAddressModelPostAddresses)

}  // namespace wd_api_v0
