/*
 * Pairs a contact person with its optional index text as a record; only the nested person is
 * required, and the v0 and v1 converters build it from their own entries. fieldTable gives the
 * JSON keys for the shared record rules.
 */
#pragma once

#include "pelmor_connection/models/address/submodels/address_model_post_address.h"
#include "pelmor_connection/models/app_record.h"

namespace pelmor_connection {

// One contact person with the server's index text (null when read from v0).
class AddressModelPostAddressIndexed {
 public:
  struct Fields {
    std::optional<std::string> index;
    foundation::Required<AddressModelPostAddress> postAddress;

    static constexpr std::string_view className = "AddressModelPostAddressIndexed";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::optional("index", &Fields::index),
                        fm::required("postAddress", &Fields::postAddress)};
    }
  };

  explicit AddressModelPostAddressIndexed(Fields fields) : _fields(std::move(fields)) {}

  const std::optional<std::string>& index() const { return _fields.index; }
  // Reads the required person through operator* and returns a reference into this record.
  const AddressModelPostAddress& postAddress() const { return *_fields.postAddress; }

  WD_APP_RECORD_OPERATIONS(AddressModelPostAddressIndexed)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
