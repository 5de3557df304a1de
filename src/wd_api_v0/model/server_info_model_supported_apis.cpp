/*
 * Expands WD_V0_MODEL for ServerInfoModelSupportedApis with the rules from model_rules.h.
 */
#include "wd_api_v0/model/server_info_model_supported_apis.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(ServerInfoModelSupportedApis)

}  // namespace wd_api_v0
