/*
 * Expands WD_V0_MODEL from model_rules.h for ConfigurationsModel in this translation unit.
 */
#include "wd_api_v0/model/configurations_model.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(ConfigurationsModel)

}  // namespace wd_api_v0
