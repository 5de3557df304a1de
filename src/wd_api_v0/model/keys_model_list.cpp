/*
 * Expands WD_V0_MODEL from model_rules.h for KeysModelList in this source file.
 */
#include "wd_api_v0/model/keys_model_list.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(KeysModelList)

}  // namespace wd_api_v0
