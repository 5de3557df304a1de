/*
 * Expands WD_V0_MODEL for ServicedObjectModelInfoSet with the rules from model_rules.h.
 */
#include "wd_api_v0/model/serviced_object_model_info_set.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(ServicedObjectModelInfoSet)

}  // namespace wd_api_v0
