/*
 * Expands WD_V1_MODEL from model_rules.h for ServerInfoModel.
 */
#include "wd_api_v1/model/server_info_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(ServerInfoModel)

}  // namespace wd_api_v1
