/*
 * Holds one address hit of a search: key, a date, the address type and its post address lines, all
 * optional and set once through Fields.
 */
#pragma once

#include "pelmor_connection/models/address/enums/address_type_enum.h"
#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/search/submodels/search_model_address_post_address.h"

namespace pelmor_connection {

// An address hit of a search.
class SearchModelAddress {
 public:
  struct Fields {
    std::optional<std::string> key;
    // Both converters fill this, from lastChangeDateTime on the app side and from the v1 date on
    // the v1 side.
    std::optional<foundation::DateTime> date;
    // This is the app enum; v1 texts reach it through AddressTypeConverter.
    std::optional<AddressType> addressType;
    // It is optional by type, but both converters always set it to a vector, possibly empty.
    std::optional<std::vector<SearchModelAddressPostAddress>> postAddresses;

    static constexpr std::string_view className = "SearchModelAddress";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::optional("key", &Fields::key), fm::optional("date", &Fields::date),
                        fm::optional("addressType", &Fields::addressType),
                        fm::optional("postAddresses", &Fields::postAddresses)};
    }
  };

  explicit SearchModelAddress(Fields fields) : _fields(std::move(fields)) {}

  const std::optional<std::string>& key() const { return _fields.key; }
  const std::optional<foundation::DateTime>& date() const { return _fields.date; }
  const std::optional<AddressType>& addressType() const { return _fields.addressType; }
  const std::optional<std::vector<SearchModelAddressPostAddress>>& postAddresses() const {
    return _fields.postAddresses;
  }

  WD_APP_RECORD_OPERATIONS(SearchModelAddress)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
