#pragma once
// v1 addresses to app addresses.

#include <vector>

#include "pelmor_connection/models/address/model/address_model.h"
#include "wd_api_v1/model/address_model.h"
#include "wd_api_v1/model/delivery_addresses_model.h"
#include "wd_api_v1/model/post_addresses_model.h"

namespace pelmor_connection {

namespace ExtendedApiV1Model {
// The type comes from the v1 type name (nothing without one); the indexed entries keep the server's index.
AddressModel toAppModel(const wd_api_v1::AddressModel& source);
// One entry per contact person, in order.
std::vector<AddressModelPostAddressIndexed> getAppPostAddressesList(const wd_api_v1::AddressModel& source);
// One entry per delivery place, in order.
std::vector<AddressModelDeliveryAddressIndexed> getAppDeliveryAddressesList(
    const wd_api_v1::AddressModel& source);
}  // namespace ExtendedApiV1Model

namespace ParsePostAddressesToAppModel {
// Without a postAddress object the entry holds a contact person whose fields are all null.
AddressModelPostAddressIndexed toAppModel(const wd_api_v1::PostAddressesModel& source);
}  // namespace ParsePostAddressesToAppModel

namespace ParseAddressesModelToAppModel {
// Without a deliveryAddress object the entry holds a delivery place whose fields are all null.
AddressModelDeliveryAddressIndexed toAppModel(const wd_api_v1::DeliveryAddressesModel& source);
}  // namespace ParseAddressesModelToAppModel

}  // namespace pelmor_connection
