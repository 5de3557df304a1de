/*
 * Expands WD_V0_MODEL for ServerInfoModel with the rules from model_rules.h.
 */
#include "wd_api_v0/model/server_info_model.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(ServerInfoModel)

}  // namespace wd_api_v0
