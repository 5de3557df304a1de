/*
 * Adds the address models to a caller-supplied TypeRegistry. Each addModel call names one struct
 * type as its template argument.
 */
#include "wd_api_v1/deserialize.h"
#include "wd_api_v1/model/additional_addresses_model.h"
#include "wd_api_v1/model/address_list_model.h"
#include "wd_api_v1/model/address_model.h"
#include "wd_api_v1/model/addresses_settings_model.h"
#include "wd_api_v1/model/model_registry.h"

namespace wd_api_v1 {

// Registers ten models and no enums. It pairs each outer model with its nested entry type, for
// example PostAddressesModel with PostAddressesModelPostAddress.
void registerAddressModels(TypeRegistry& registry) {
  registry.addModel<AddressListModel>();
  registry.addModel<AddressModel>();
  registry.addModel<PostAddressesModel>();
  registry.addModel<PostAddressesModelPostAddress>();
  registry.addModel<DeliveryAddressesModel>();
  registry.addModel<DeliveryAddressesModelDeliveryAddress>();
  registry.addModel<AdditionalAddressesModel>();
  registry.addModel<AdditionalAddressesModelAdditionalAddress>();
  registry.addModel<AddressesSettingsModel>();
  registry.addModel<AddressesSettingsModelAdditionalAddresses>();
}

}  // namespace wd_api_v1
