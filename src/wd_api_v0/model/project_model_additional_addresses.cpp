/*
 * Expands the WD_V0_MODEL rules from model_rules.h for ProjectModelAdditionalAddresses.
 */
#include "wd_api_v0/model/project_model_additional_addresses.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(ProjectModelAdditionalAddresses)

}  // namespace wd_api_v0
