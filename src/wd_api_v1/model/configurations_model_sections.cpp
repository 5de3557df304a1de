/*
 * Expands WD_V1_MODEL for ConfigurationsModelSections, the type declared in the included header.
 */
#include "wd_api_v1/model/configurations_model_sections.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(ConfigurationsModelSections)

}  // namespace wd_api_v1
