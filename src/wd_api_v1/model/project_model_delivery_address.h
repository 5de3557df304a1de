/*
 * Declares the delivery address nested in ProjectModel. Its seventeen optional strings cover
 * contact and title, three free lines, street, postal code with city, country, phone and fax
 * numbers, email and web page. Each member is bound with fm::optional under a key spelled like its
 * name, so any subset may be set, and absent ones stay nullopt.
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

struct ProjectModelDeliveryAddress {
  std::optional<std::string> addressKey;
  std::optional<std::string> contactName;
  // title, line2, line3, country, fax, private contact and web page fields appear here but not in
  // ProjectModelPostAddress.
  std::optional<std::string> title;
  std::optional<std::string> line1;
  std::optional<std::string> line2;
  std::optional<std::string> line3;
  std::optional<std::string> street;
  // Postal code and city share one string and are not split into two members.
  std::optional<std::string> zipCodeAndCity;
  // countryName and countryCode are independent optionals; neither is derived from the other.
  std::optional<std::string> countryName;
  std::optional<std::string> countryCode;
  std::optional<std::string> phone;
  std::optional<std::string> fax;
  std::optional<std::string> mobilePhone;
  std::optional<std::string> privatePhone;
  std::optional<std::string> email;
  std::optional<std::string> privateEmail;
  std::optional<std::string> webpage;

  static constexpr std::string_view className = "ProjectModelDeliveryAddress";
  // Seventeen entries, one per member and in declaration order. Every entry uses fm::optional, and
  // none uses required or list.
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("addressKey", &ProjectModelDeliveryAddress::addressKey),
        fm::optional("contactName", &ProjectModelDeliveryAddress::contactName),
        fm::optional("title", &ProjectModelDeliveryAddress::title),
        fm::optional("line1", &ProjectModelDeliveryAddress::line1),
        fm::optional("line2", &ProjectModelDeliveryAddress::line2),
        fm::optional("line3", &ProjectModelDeliveryAddress::line3),
        fm::optional("street", &ProjectModelDeliveryAddress::street),
        fm::optional("zipCodeAndCity", &ProjectModelDeliveryAddress::zipCodeAndCity),
        fm::optional("countryName", &ProjectModelDeliveryAddress::countryName),
        fm::optional("countryCode", &ProjectModelDeliveryAddress::countryCode),
        fm::optional("phone", &ProjectModelDeliveryAddress::phone),
        fm::optional("fax", &ProjectModelDeliveryAddress::fax),
        fm::optional("mobilePhone", &ProjectModelDeliveryAddress::mobilePhone),
        fm::optional("privatePhone", &ProjectModelDeliveryAddress::privatePhone),
        fm::optional("email", &ProjectModelDeliveryAddress::email),
        fm::optional("privateEmail", &ProjectModelDeliveryAddress::privateEmail),
        fm::optional("webpage", &ProjectModelDeliveryAddress::webpage)};
  }

  WD_MODEL_OPERATIONS(ProjectModelDeliveryAddress)
};

}  // namespace wd_api_v1
