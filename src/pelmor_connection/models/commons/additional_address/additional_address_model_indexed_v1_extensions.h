#pragma once
// v1 additional addresses (of a project) to app additional addresses.

#include "pelmor_connection/models/commons/additional_address/additional_address_model_indexed.h"
#include "wd_api_v1/model/additional_addresses_model.h"

namespace pelmor_connection {

namespace ExtendedApiV1AdditionalAddressesModel {
// key comes from addressKey; without an additionalAddress object every field of the address is null.
AdditionalAddressModelIndexed toAppModel(const wd_api_v1::AdditionalAddressesModel& source);
}  // namespace ExtendedApiV1AdditionalAddressesModel

}  // namespace pelmor_connection
