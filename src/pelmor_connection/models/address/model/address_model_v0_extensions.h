#pragma once
// v0 addresses to app addresses.

#include <vector>

#include "pelmor_connection/models/address/model/address_model.h"
#include "wd_api_v0/model/address_model.h"

namespace pelmor_connection {

namespace ExtendedApiV0Model {
// The type comes from the host code letter or name in recordType (nothing when neither matches); the
// discounts become reals; the v0 date is not carried over.
AddressModel toAppModel(const wd_api_v0::AddressModel& source);
// One entry per contact person, in order, each without index.
std::vector<AddressModelPostAddressIndexed> getAppPostAddressesList(const wd_api_v0::AddressModel& source);
// One entry per delivery place (v0 "deliveryAddressess"), in order, each without index.
std::vector<AddressModelDeliveryAddressIndexed> getAppDeliveryAddressesList(
    const wd_api_v0::AddressModel& source);
}  // namespace ExtendedApiV0Model

}  // namespace pelmor_connection
