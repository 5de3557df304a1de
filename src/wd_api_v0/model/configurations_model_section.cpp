/*
 * Expands WD_V0_MODEL from model_rules.h for ConfigurationsModelSection in this translation unit.
 */
#include "wd_api_v0/model/configurations_model_section.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(ConfigurationsModelSection)

}  // namespace wd_api_v0
