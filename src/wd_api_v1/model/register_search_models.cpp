/*
 * Adds the search response types to the registry in one call: the search and recommended-search
 * models, their result and value wrappers, and the address, document, project and serviced-object
 * entry kinds with their nested types.
 */
#include "wd_api_v1/deserialize.h"
#include "wd_api_v1/model/model_registry.h"
#include "wd_api_v1/model/recommended_search_model.h"
#include "wd_api_v1/model/search_model.h"

namespace wd_api_v1 {

// Returns nothing; the registry passed by reference is the only place the registrations show up.
void registerSearchModels(TypeRegistry& registry) {
  registry.addModel<SearchModel>();
  registry.addModel<RecommendedSearchModel>();
  registry.addModel<SearchModelSearchResults>();
  registry.addModel<SearchModelValue>();
  registry.addModel<SearchAddressModel>();
  registry.addModel<SearchAddressModelPostAddresses>();
  registry.addModel<SearchDocumentModel>();
  registry.addModel<SearchDocumentModelPostAddress>();
  registry.addModel<SearchProjectModel>();
  registry.addModel<SearchProjectModelPostAddress>();
  registry.addModel<SearchServicedObjectModel>();
  registry.addModel<SearchServicedObjectModelDeliveryAddress>();
  registry.addModel<SearchServicedObjectModelAppointments>();
  registry.addModel<SearchServicedObjectModelAppointment>();
}

}  // namespace wd_api_v1
