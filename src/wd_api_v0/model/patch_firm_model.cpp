/*
 * Expands WD_V0_MODEL from model_rules.h for PatchFirmModel in this source file.
 */
#include "wd_api_v0/model/patch_firm_model.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(PatchFirmModel)

}  // namespace wd_api_v0
