/*
 * Expands the WD_V0_MODEL rules from model_rules.h for ProjectListModelV2.
 */
#include "wd_api_v0/model/project_list_model_v2.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(ProjectListModelV2)

}  // namespace wd_api_v0
