/*
 * Expands WD_V1_MODEL for ChangePasswordModel, declared in the included header.
 */
#include "wd_api_v1/model/change_password_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(ChangePasswordModel)

}  // namespace wd_api_v1
