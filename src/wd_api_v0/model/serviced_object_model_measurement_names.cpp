/*
 * Expands WD_V0_MODEL for ServicedObjectModelMeasurementNames with the rules from model_rules.h.
 */
#include "wd_api_v0/model/serviced_object_model_measurement_names.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(ServicedObjectModelMeasurementNames)

}  // namespace wd_api_v0
