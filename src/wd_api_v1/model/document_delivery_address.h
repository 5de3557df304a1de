/*
 * Describes the delivery address attached to a document: an addressKey, address lines, street, zip
 * and city, and contact fields, all optional strings. It carries fewer fields than
 * DeliveryAddressesModelDeliveryAddress, with no contact name, title, country, fax, private email
 * or webpage.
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

struct DocumentDeliveryAddress {
  // Text key for an address record; the struct does not look it up.
  std::optional<std::string> addressKey;
  std::optional<std::string> line1;
  std::optional<std::string> line2;
  std::optional<std::string> line3;
  std::optional<std::string> street;
  std::optional<std::string> zipCodeAndCity;
  std::optional<std::string> phone;
  std::optional<std::string> email;
  std::optional<std::string> mobilePhone;
  std::optional<std::string> privatePhone;

  static constexpr std::string_view className = "DocumentDeliveryAddress";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    // Ten entries, one per member, with keys spelled exactly as the member names.
    return std::tuple{
        fm::optional("addressKey", &DocumentDeliveryAddress::addressKey),
        fm::optional("line1", &DocumentDeliveryAddress::line1),
        fm::optional("line2", &DocumentDeliveryAddress::line2),
        fm::optional("line3", &DocumentDeliveryAddress::line3),
        fm::optional("street", &DocumentDeliveryAddress::street),
        fm::optional("zipCodeAndCity", &DocumentDeliveryAddress::zipCodeAndCity),
        fm::optional("phone", &DocumentDeliveryAddress::phone),
        fm::optional("email", &DocumentDeliveryAddress::email),
        fm::optional("mobilePhone", &DocumentDeliveryAddress::mobilePhone),
        fm::optional("privatePhone", &DocumentDeliveryAddress::privatePhone)};
  }

  WD_MODEL_OPERATIONS(DocumentDeliveryAddress)
};

}  // namespace wd_api_v1
