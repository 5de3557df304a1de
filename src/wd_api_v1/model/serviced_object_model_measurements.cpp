/*
 * Defines the ServicedObjectModelMeasurements model operations under V1Rules via WD_V1_MODEL.
 */
#include "wd_api_v1/model/serviced_object_model_measurements.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(ServicedObjectModelMeasurements)

}  // namespace wd_api_v1
