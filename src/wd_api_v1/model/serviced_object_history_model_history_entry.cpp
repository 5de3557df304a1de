/*
 * Expands WD_V1_MODEL from model_rules.h for ServicedObjectHistoryModelHistoryEntry.
 */
#include "wd_api_v1/model/serviced_object_history_model_history_entry.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(ServicedObjectHistoryModelHistoryEntry)

}  // namespace wd_api_v1
