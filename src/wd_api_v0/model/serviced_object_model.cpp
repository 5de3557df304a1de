/*
 * Expands WD_V0_MODEL for ServicedObjectModel with the rules from model_rules.h.
 */
#include "wd_api_v0/model/serviced_object_model.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(ServicedObjectModel)

}  // namespace wd_api_v0
