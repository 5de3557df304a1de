/*
 * Turns a v1 address page into an app page: each address is converted in order by the v1 address
 * converter, and both counts are copied unchanged.
 */
#include "pelmor_connection/models/address/model/address_counted_list_model_v1_extensions.h"

#include "pelmor_connection/models/address/model/address_model_v1_extensions.h"

namespace pelmor_connection {

AddressCountedListModel ExtendedAddressListModelV1::toAppModel(const wd_api_v1::AddressListModel& source) {
  return AddressCountedListModel(
      {.addresses = getAppAddressesList(source), .count = source.count, .totalCount = source.totalCount});
}

std::vector<AddressModel> ExtendedAddressListModelV1::getAppAddressesList(
    const wd_api_v1::AddressListModel& source) {
  std::vector<AddressModel> addresses;
  // Reserves the source size up front; an empty source gives an empty but present list.
  addresses.reserve(source.addresses.size());
  for (const auto& address : source.addresses) addresses.push_back(ExtendedApiV1Model::toAppModel(address));
  return addresses;
}

}  // namespace pelmor_connection
