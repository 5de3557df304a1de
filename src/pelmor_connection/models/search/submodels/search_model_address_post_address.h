/*
 * Holds the three text lines of one post address under an address hit, each optional and set once
 * from Fields.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"

namespace pelmor_connection {

// One contact person of an address hit.
class SearchModelAddressPostAddress {
 public:
  struct Fields {
    std::optional<std::string> line1;
    std::optional<std::string> street;
    std::optional<std::string> zipCodeAndCity;

    static constexpr std::string_view className = "SearchModelAddressPostAddress";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      // The wire names match the member names one to one; all three are optional, so an entry may
      // carry no text at all.
      return std::tuple{fm::optional("line1", &Fields::line1), fm::optional("street", &Fields::street),
                        fm::optional("zipCodeAndCity", &Fields::zipCodeAndCity)};
    }
  };

  explicit SearchModelAddressPostAddress(Fields fields) : _fields(std::move(fields)) {}

  const std::optional<std::string>& line1() const { return _fields.line1; }
  const std::optional<std::string>& street() const { return _fields.street; }
  const std::optional<std::string>& zipCodeAndCity() const { return _fields.zipCodeAndCity; }

  WD_APP_RECORD_OPERATIONS(SearchModelAddressPostAddress)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
