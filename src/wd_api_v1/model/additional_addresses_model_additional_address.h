/*
 * Describes one additional address as a flat set of twelve optional text fields, with a field
 * table that gives each member its JSON key.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"

namespace wd_api_v1 {

// All twelve members are optional strings, and every table entry uses fm::optional, so none is
// marked required.
struct AdditionalAddressesModelAdditionalAddress {
  std::optional<std::string> addressKey;
  std::optional<std::string> description;
  std::optional<std::string> contactName;
  std::optional<std::string> line1;
  std::optional<std::string> line2;
  std::optional<std::string> line3;
  std::optional<std::string> street;
  std::optional<std::string> zipCodeAndCity;
  // Phone, fax and mobile numbers are kept as text, not as numbers.
  std::optional<std::string> phone;
  std::optional<std::string> fax;
  std::optional<std::string> email;
  std::optional<std::string> mobilePhone;

  // className matches the struct's name exactly.
  static constexpr std::string_view className = "AdditionalAddressesModelAdditionalAddress";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    // Keys are spelled exactly like the members and appear once each, in declaration order. A new
    // member needs its own entry here to be part of the table.
    return std::tuple{
        fm::optional("addressKey", &AdditionalAddressesModelAdditionalAddress::addressKey),
        fm::optional("description", &AdditionalAddressesModelAdditionalAddress::description),
        fm::optional("contactName", &AdditionalAddressesModelAdditionalAddress::contactName),
        fm::optional("line1", &AdditionalAddressesModelAdditionalAddress::line1),
        fm::optional("line2", &AdditionalAddressesModelAdditionalAddress::line2),
        fm::optional("line3", &AdditionalAddressesModelAdditionalAddress::line3),
        fm::optional("street", &AdditionalAddressesModelAdditionalAddress::street),
        fm::optional("zipCodeAndCity", &AdditionalAddressesModelAdditionalAddress::zipCodeAndCity),
        fm::optional("phone", &AdditionalAddressesModelAdditionalAddress::phone),
        fm::optional("fax", &AdditionalAddressesModelAdditionalAddress::fax),
        fm::optional("email", &AdditionalAddressesModelAdditionalAddress::email),
        fm::optional("mobilePhone", &AdditionalAddressesModelAdditionalAddress::mobilePhone)};
  }

  WD_MODEL_OPERATIONS(AdditionalAddressesModelAdditionalAddress)
};

}  // namespace wd_api_v1
