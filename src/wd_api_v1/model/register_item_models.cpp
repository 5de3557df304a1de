/*
 * Registers the item list model and the item model in a given TypeRegistry.
 */
#include "wd_api_v1/deserialize.h"
#include "wd_api_v1/model/item_list_model.h"
#include "wd_api_v1/model/model_registry.h"

namespace wd_api_v1 {

void registerItemModels(TypeRegistry& registry) {
  registry.addModel<ItemListModel>();
  registry.addModel<ItemModel>();
}

}  // namespace wd_api_v1
