/*
 * Expands WD_V1_MODEL for ConfigurationsModelFields, the type declared in the included header.
 */
#include "wd_api_v1/model/configurations_model_fields.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(ConfigurationsModelFields)

}  // namespace wd_api_v1
