#pragma once
// v0 address pages to app address pages.

#include <vector>

#include "pelmor_connection/models/address/model/address_counted_list_model.h"
#include "wd_api_v0/model/address_list_model_v2.h"

namespace pelmor_connection {

namespace ExtendedAddressListModelV0 {
AddressCountedListModel toAppModel(const wd_api_v0::AddressListModelV2& source);
std::vector<AddressModel> getAppAddressesList(const wd_api_v0::AddressListModelV2& source);
}  // namespace ExtendedAddressListModelV0

}  // namespace pelmor_connection
