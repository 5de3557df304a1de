/*
 * Expands the shared WD_V1_MODEL rules for ItemModel from its header.
 */
#include "wd_api_v1/model/item_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(ItemModel)

}  // namespace wd_api_v1
