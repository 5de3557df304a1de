/*
 * Describes a full delivery address with contact, postal and communication details. Every member
 * is an optional string, and the field table maps each one to a JSON key of the same spelling.
 * Renaming a member without touching its key therefore leaves the JSON names unchanged.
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

struct DeliveryAddressesModelDeliveryAddress {
  std::optional<std::string> contactName;
  std::optional<std::string> title;
  // Three free-form lines precede street and zipCodeAndCity; no line is required, and nothing
  // checks their order.
  std::optional<std::string> line1;
  std::optional<std::string> line2;
  std::optional<std::string> line3;
  std::optional<std::string> street;
  // Postal code and city share one string, and nothing here splits them.
  std::optional<std::string> zipCodeAndCity;
  std::optional<std::string> countryName;
  // Kept as a field separate from countryName; the two are not checked against each other.
  std::optional<std::string> countryCode;
  std::optional<std::string> phone;
  std::optional<std::string> fax;
  // Four phone-like fields are held separately: phone, fax, mobilePhone and privatePhone.
  std::optional<std::string> mobilePhone;
  std::optional<std::string> privatePhone;
  std::optional<std::string> email;
  // Separate from email; neither is validated as an address here.
  std::optional<std::string> privateEmail;
  std::optional<std::string> webpage;

  static constexpr std::string_view className = "DeliveryAddressesModelDeliveryAddress";
  // Sixteen entries, one per member in declaration order. A new member is left out of the table
  // unless an entry is added for it.
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("contactName", &DeliveryAddressesModelDeliveryAddress::contactName),
        fm::optional("title", &DeliveryAddressesModelDeliveryAddress::title),
        fm::optional("line1", &DeliveryAddressesModelDeliveryAddress::line1),
        fm::optional("line2", &DeliveryAddressesModelDeliveryAddress::line2),
        fm::optional("line3", &DeliveryAddressesModelDeliveryAddress::line3),
        fm::optional("street", &DeliveryAddressesModelDeliveryAddress::street),
        fm::optional("zipCodeAndCity", &DeliveryAddressesModelDeliveryAddress::zipCodeAndCity),
        fm::optional("countryName", &DeliveryAddressesModelDeliveryAddress::countryName),
        fm::optional("countryCode", &DeliveryAddressesModelDeliveryAddress::countryCode),
        fm::optional("phone", &DeliveryAddressesModelDeliveryAddress::phone),
        fm::optional("fax", &DeliveryAddressesModelDeliveryAddress::fax),
        fm::optional("mobilePhone", &DeliveryAddressesModelDeliveryAddress::mobilePhone),
        fm::optional("privatePhone", &DeliveryAddressesModelDeliveryAddress::privatePhone),
        fm::optional("email", &DeliveryAddressesModelDeliveryAddress::email),
        fm::optional("privateEmail", &DeliveryAddressesModelDeliveryAddress::privateEmail),
        fm::optional("webpage", &DeliveryAddressesModelDeliveryAddress::webpage)};
  }

  WD_MODEL_OPERATIONS(DeliveryAddressesModelDeliveryAddress)
};

}  // namespace wd_api_v1
