/*
 * Pairs an optional index string with one nested AdditionalAddressModel, both stored in a Fields
 * struct that the constructor moves in. fieldTable marks index optional and the nested address
 * required. additionalAddress() dereferences the Required wrapper and hands back a reference to
 * the stored model.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/commons/additional_address/additional_address_model.h"

namespace pelmor_connection {

// One additional address with the server's index text (null when read from v0).
class AdditionalAddressModelIndexed {
 public:
  struct Fields {
    std::optional<std::string> index;
    foundation::Required<AdditionalAddressModel> additionalAddress;

    static constexpr std::string_view className = "AdditionalAddressModelIndexed";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::optional("index", &Fields::index),
                        fm::required("additionalAddress", &Fields::additionalAddress)};
    }
  };

  explicit AdditionalAddressModelIndexed(Fields fields) : _fields(std::move(fields)) {}

  const std::optional<std::string>& index() const { return _fields.index; }
  const AdditionalAddressModel& additionalAddress() const { return *_fields.additionalAddress; }

  WD_APP_RECORD_OPERATIONS(AdditionalAddressModelIndexed)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
