/*
 * Expands the shared WD_V1_MODEL rules for ItemListModel from its header.
 */
#include "wd_api_v1/model/item_list_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(ItemListModel)

}  // namespace wd_api_v1
