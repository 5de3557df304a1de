/*
 * Expands WD_V0_MODEL from model_rules.h for ConfigurationsModelField in this translation unit.
 */
#include "wd_api_v0/model/configurations_model_field.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(ConfigurationsModelField)

}  // namespace wd_api_v0
