/*
 * Expands WD_V1_MODEL from model_rules.h for SearchAddressModelPostAddresses.
 */
#include "wd_api_v1/model/search_address_model_post_addresses.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(SearchAddressModelPostAddresses)

}  // namespace wd_api_v1
