/*
 * Holds one page of addresses and its two counts as a record whose three fields are all required,
 * so the accessors read them through operator* without checks; fieldTable gives the JSON keys for
 * the shared record rules.
 */
#pragma once

#include "pelmor_connection/models/address/model/address_model.h"
#include "pelmor_connection/models/app_record.h"

namespace pelmor_connection {

// One page of addresses as a list request returns it.
class AddressCountedListModel {
 public:
  struct Fields {
    foundation::Required<std::vector<AddressModel>> addresses;
    foundation::Required<int64_t> count;
    foundation::Required<int64_t> totalCount;

    static constexpr std::string_view className = "AddressCountedListModel";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::required("addresses", &Fields::addresses), fm::required("count", &Fields::count),
                        fm::required("totalCount", &Fields::totalCount)};
    }
  };

  // Fields is taken by value and moved in, so converters can pass a designated-initializer Fields.
  explicit AddressCountedListModel(Fields fields) : _fields(std::move(fields)) {}

  const std::vector<AddressModel>& addresses() const { return *_fields.addresses; }
  const int64_t& count() const { return *_fields.count; }
  const int64_t& totalCount() const { return *_fields.totalCount; }

  WD_APP_RECORD_OPERATIONS(AddressCountedListModel)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
