/*
 * Declares the billing address nested in ServicedObjectModel. It holds seven optional strings:
 * name, line1, street, zip code and city, two phone numbers and a contact name, each listed in the
 * field table under its own identifier.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"

namespace wd_api_v0 {

// Has a narrower set of members than ServicedObjectModelDeliveryAddress, which adds title, extra
// lines, country, fax, email and webpage. The two structs share no code.
struct ServicedObjectModelBillingAddress {
  std::optional<std::string> name;
  std::optional<std::string> line1;
  std::optional<std::string> street;
  std::optional<std::string> zipCodeAndCity;
  // phone and mobilePhone are plain strings, and this type imposes no format on them.
  std::optional<std::string> phone;
  std::optional<std::string> mobilePhone;
  std::optional<std::string> contactName;

  static constexpr std::string_view className = "ServicedObjectModelBillingAddress";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("name", &ServicedObjectModelBillingAddress::name),
                      fm::optional("line1", &ServicedObjectModelBillingAddress::line1),
                      fm::optional("street", &ServicedObjectModelBillingAddress::street),
                      fm::optional("zipCodeAndCity", &ServicedObjectModelBillingAddress::zipCodeAndCity),
                      fm::optional("phone", &ServicedObjectModelBillingAddress::phone),
                      fm::optional("mobilePhone", &ServicedObjectModelBillingAddress::mobilePhone),
                      fm::optional("contactName", &ServicedObjectModelBillingAddress::contactName)};
  }

  WD_MODEL_OPERATIONS(ServicedObjectModelBillingAddress)
};

}  // namespace wd_api_v0
