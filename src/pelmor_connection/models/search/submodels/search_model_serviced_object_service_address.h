/*
 * Holds a name and two address lines for a serviced-object hit, each optional and set once from
 * Fields.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"

namespace pelmor_connection {

// Where the service of a serviced-object hit takes place.
class SearchModelServicedObjectServiceAddress {
 public:
  struct Fields {
    // It is filled from the v1 delivery address's addressKey, not from a name field.
    std::optional<std::string> name;
    // There is no street field, unlike SearchModelAddressPostAddress, which has line1, street and
    // zipCodeAndCity.
    std::optional<std::string> line1;
    std::optional<std::string> zipCodeAndCity;

    static constexpr std::string_view className = "SearchModelServicedObjectServiceAddress";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      // The wire names match the member names, and all three are optional.
      return std::tuple{fm::optional("name", &Fields::name), fm::optional("line1", &Fields::line1),
                        fm::optional("zipCodeAndCity", &Fields::zipCodeAndCity)};
    }
  };

  explicit SearchModelServicedObjectServiceAddress(Fields fields) : _fields(std::move(fields)) {}

  const std::optional<std::string>& name() const { return _fields.name; }
  const std::optional<std::string>& line1() const { return _fields.line1; }
  const std::optional<std::string>& zipCodeAndCity() const { return _fields.zipCodeAndCity; }

  WD_APP_RECORD_OPERATIONS(SearchModelServicedObjectServiceAddress)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
