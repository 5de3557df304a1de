/*
 * Expands WD_V0_MODEL for ServicedObjectHistoryModel with the rules from model_rules.h.
 */
#include "wd_api_v0/model/serviced_object_history_model.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(ServicedObjectHistoryModel)

}  // namespace wd_api_v0
