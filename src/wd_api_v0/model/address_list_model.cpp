/*
 * Expands WD_V0_MODEL for AddressListModel using the rules in model_rules.h.
 */
#include "wd_api_v0/model/address_list_model.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(AddressListModel)

}  // namespace wd_api_v0
