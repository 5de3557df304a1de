/*
 * Defines the ServicedObjectModelMeasurementNames model operations under V1Rules.
 */
#include "wd_api_v1/model/serviced_object_model_measurement_names.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(ServicedObjectModelMeasurementNames)

}  // namespace wd_api_v1
