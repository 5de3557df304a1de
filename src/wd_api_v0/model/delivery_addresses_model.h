/*
 * Describes one delivery address as sixteen optional strings covering the title and address lines,
 * street, postal area, country, phone numbers, email addresses, webpage and contact name.
 * fieldTable lists every member with fm::optional, in declaration order, under a key equal to its
 * member name, so any subset of them may be present.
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

struct DeliveryAddressesModel {
  std::optional<std::string> title;
  std::optional<std::string> addressLine1;
  std::optional<std::string> addressLine2;
  std::optional<std::string> addressLine3;
  std::optional<std::string> street;
  // Postal code and city share this one string; there is no separate city member to split them
  // into.
  std::optional<std::string> zipCodeAndCity;
  // countryCode and countryName are separate, unlinked members, and nothing here keeps them
  // consistent with each other.
  std::optional<std::string> countryCode;
  std::optional<std::string> countryName;
  std::optional<std::string> phone;
  std::optional<std::string> fax;
  std::optional<std::string> mobilePhone;
  std::optional<std::string> privatePhone;
  // email and privateEmail, like phone and privatePhone, are independent optionals, and neither
  // one falls back to the other.
  std::optional<std::string> email;
  std::optional<std::string> privateEmail;
  std::optional<std::string> webpage;
  std::optional<std::string> contactName;

  static constexpr std::string_view className = "DeliveryAddressesModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    // A member added to the struct also needs a matching entry here, because a member left out of
    // this tuple is absent from anything driven by fieldTable.
    return std::tuple{fm::optional("title", &DeliveryAddressesModel::title),
                      fm::optional("addressLine1", &DeliveryAddressesModel::addressLine1),
                      fm::optional("addressLine2", &DeliveryAddressesModel::addressLine2),
                      fm::optional("addressLine3", &DeliveryAddressesModel::addressLine3),
                      fm::optional("street", &DeliveryAddressesModel::street),
                      fm::optional("zipCodeAndCity", &DeliveryAddressesModel::zipCodeAndCity),
                      fm::optional("countryCode", &DeliveryAddressesModel::countryCode),
                      fm::optional("countryName", &DeliveryAddressesModel::countryName),
                      fm::optional("phone", &DeliveryAddressesModel::phone),
                      fm::optional("fax", &DeliveryAddressesModel::fax),
                      fm::optional("mobilePhone", &DeliveryAddressesModel::mobilePhone),
                      fm::optional("privatePhone", &DeliveryAddressesModel::privatePhone),
                      fm::optional("email", &DeliveryAddressesModel::email),
                      fm::optional("privateEmail", &DeliveryAddressesModel::privateEmail),
                      fm::optional("webpage", &DeliveryAddressesModel::webpage),
                      fm::optional("contactName", &DeliveryAddressesModel::contactName)};
  }

  WD_MODEL_OPERATIONS(DeliveryAddressesModel)
};

}  // namespace wd_api_v0
