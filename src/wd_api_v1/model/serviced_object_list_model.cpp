/*
 * Expands WD_V1_MODEL from model_rules.h for ServicedObjectListModel.
 */
#include "wd_api_v1/model/serviced_object_list_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(ServicedObjectListModel)

}  // namespace wd_api_v1
