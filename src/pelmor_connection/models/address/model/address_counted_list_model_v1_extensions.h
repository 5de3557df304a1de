#pragma once
// v1 address pages to app address pages.

#include <vector>

#include "pelmor_connection/models/address/model/address_counted_list_model.h"
#include "wd_api_v1/model/address_list_model.h"

namespace pelmor_connection {

namespace ExtendedAddressListModelV1 {
AddressCountedListModel toAppModel(const wd_api_v1::AddressListModel& source);
std::vector<AddressModel> getAppAddressesList(const wd_api_v1::AddressListModel& source);
}  // namespace ExtendedAddressListModelV1

}  // namespace pelmor_connection
