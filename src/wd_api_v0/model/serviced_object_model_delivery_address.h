/*
 * Declares the full delivery address nested in ServicedObjectModel. It holds seventeen optional
 * strings: name and title, three address lines, street, zip code and city, country code and name,
 * several phone and email variants, a webpage and a contact name. The field table lists every
 * member under a quoted name identical to its identifier and applies no date or required marks.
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

// Shares member names with ServicedObjectModelBillingAddress and
// SearchServicedObjectModelDeliveryAddress, but each is its own struct, so a change here does not
// carry over to the others.
struct ServicedObjectModelDeliveryAddress {
  std::optional<std::string> name;
  std::optional<std::string> title;
  std::optional<std::string> line1;
  std::optional<std::string> line2;
  std::optional<std::string> line3;
  std::optional<std::string> street;
  std::optional<std::string> zipCodeAndCity;
  // countryCode and countryName are held independently, and nothing here keeps them consistent.
  std::optional<std::string> countryCode;
  std::optional<std::string> countryName;
  std::optional<std::string> phone;
  std::optional<std::string> fax;
  std::optional<std::string> mobilePhone;
  // Private and business contact members sit side by side as separate optionals, with no
  // precedence between them.
  std::optional<std::string> privatePhone;
  std::optional<std::string> email;
  std::optional<std::string> privateEmail;
  std::optional<std::string> webpage;
  std::optional<std::string> contactName;

  static constexpr std::string_view className = "ServicedObjectModelDeliveryAddress";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    // Seventeen entries, one per member, so a new member needs its own entry here as well.
    return std::tuple{fm::optional("name", &ServicedObjectModelDeliveryAddress::name),
                      fm::optional("title", &ServicedObjectModelDeliveryAddress::title),
                      fm::optional("line1", &ServicedObjectModelDeliveryAddress::line1),
                      fm::optional("line2", &ServicedObjectModelDeliveryAddress::line2),
                      fm::optional("line3", &ServicedObjectModelDeliveryAddress::line3),
                      fm::optional("street", &ServicedObjectModelDeliveryAddress::street),
                      fm::optional("zipCodeAndCity", &ServicedObjectModelDeliveryAddress::zipCodeAndCity),
                      fm::optional("countryCode", &ServicedObjectModelDeliveryAddress::countryCode),
                      fm::optional("countryName", &ServicedObjectModelDeliveryAddress::countryName),
                      fm::optional("phone", &ServicedObjectModelDeliveryAddress::phone),
                      fm::optional("fax", &ServicedObjectModelDeliveryAddress::fax),
                      fm::optional("mobilePhone", &ServicedObjectModelDeliveryAddress::mobilePhone),
                      fm::optional("privatePhone", &ServicedObjectModelDeliveryAddress::privatePhone),
                      fm::optional("email", &ServicedObjectModelDeliveryAddress::email),
                      fm::optional("privateEmail", &ServicedObjectModelDeliveryAddress::privateEmail),
                      fm::optional("webpage", &ServicedObjectModelDeliveryAddress::webpage),
                      fm::optional("contactName", &ServicedObjectModelDeliveryAddress::contactName)};
  }

  WD_MODEL_OPERATIONS(ServicedObjectModelDeliveryAddress)
};

}  // namespace wd_api_v0
