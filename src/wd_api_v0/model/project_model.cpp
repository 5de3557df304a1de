/*
 * Expands the WD_V0_MODEL rules from model_rules.h for ProjectModel.
 */
#include "wd_api_v0/model/project_model.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(ProjectModel)

}  // namespace wd_api_v0
