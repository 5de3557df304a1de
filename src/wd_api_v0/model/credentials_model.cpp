/*
 * Expands WD_V0_MODEL from model_rules.h for CredentialsModel in this translation unit.
 */
#include "wd_api_v0/model/credentials_model.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(CredentialsModel)

}  // namespace wd_api_v0
