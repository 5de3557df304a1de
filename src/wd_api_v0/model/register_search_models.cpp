/*
 * Adds eight search model types to the given TypeRegistry, with one addModel call each.
 * SearchServicedObjectModel, which SearchModelValue holds in servicedObject, is added by
 * registerServicedObjectModels instead, so all the search types are in the registry only after
 * both functions have been called.
 */
#include "wd_api_v0/deserialize.h"
#include "wd_api_v0/model/model_registry.h"
#include "wd_api_v0/model/search_address_model.h"
#include "wd_api_v0/model/search_address_model_post_addresses.h"
#include "wd_api_v0/model/search_document_model.h"
#include "wd_api_v0/model/search_model.h"
#include "wd_api_v0/model/search_model_list.h"
#include "wd_api_v0/model/search_model_v2.h"
#include "wd_api_v0/model/search_model_value.h"
#include "wd_api_v0/model/search_project_model.h"

namespace wd_api_v0 {

void registerSearchModels(TypeRegistry& registry) {
  registry.addModel<SearchAddressModel>();
  registry.addModel<SearchAddressModelPostAddresses>();
  registry.addModel<SearchDocumentModel>();
  registry.addModel<SearchModel>();
  registry.addModel<SearchModelList>();
  registry.addModel<SearchModelV2>();
  registry.addModel<SearchModelValue>();
  registry.addModel<SearchProjectModel>();
}

}  // namespace wd_api_v0
