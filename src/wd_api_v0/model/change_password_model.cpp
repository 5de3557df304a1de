/*
 * Expands WD_V0_MODEL from model_rules.h for ChangePasswordModel in this translation unit.
 */
#include "wd_api_v0/model/change_password_model.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(ChangePasswordModel)

}  // namespace wd_api_v0
