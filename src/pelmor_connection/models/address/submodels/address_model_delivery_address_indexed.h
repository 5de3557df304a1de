/*
 * Pairs a delivery place with its optional index text as a record; only the nested place is
 * required, and the v0 and v1 converters build it from their own entries. fieldTable gives the
 * JSON keys for the shared record rules.
 */
#pragma once

#include "pelmor_connection/models/address/submodels/address_model_delivery_address.h"
#include "pelmor_connection/models/app_record.h"

namespace pelmor_connection {

// One delivery place with the server's index text (null when read from v0).
class AddressModelDeliveryAddressIndexed {
 public:
  struct Fields {
    std::optional<std::string> index;
    foundation::Required<AddressModelDeliveryAddress> deliveryAddress;

    static constexpr std::string_view className = "AddressModelDeliveryAddressIndexed";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::optional("index", &Fields::index),
                        fm::required("deliveryAddress", &Fields::deliveryAddress)};
    }
  };

  explicit AddressModelDeliveryAddressIndexed(Fields fields) : _fields(std::move(fields)) {}

  const std::optional<std::string>& index() const { return _fields.index; }
  // Reads the required place through operator* and returns a reference into this record.
  const AddressModelDeliveryAddress& deliveryAddress() const { return *_fields.deliveryAddress; }

  WD_APP_RECORD_OPERATIONS(AddressModelDeliveryAddressIndexed)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
