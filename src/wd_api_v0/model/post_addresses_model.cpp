/*
 * Expands WD_V0_MODEL from model_rules.h for PostAddressesModel in this source file.
 */
#include "wd_api_v0/model/post_addresses_model.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(PostAddressesModel)

}  // namespace wd_api_v0
