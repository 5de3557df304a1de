/*
 * Describes the postal address attached to a document: an addressKey, three free lines, street,
 * zip and city, and phone, fax and email contacts, all optional strings. It has the same members
 * as DocumentDeliveryAddress plus fax.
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

struct DocumentPostAddress {
  std::optional<std::string> addressKey;
  std::optional<std::string> line1;
  std::optional<std::string> line2;
  std::optional<std::string> line3;
  std::optional<std::string> street;
  std::optional<std::string> zipCodeAndCity;
  std::optional<std::string> phone;
  // DocumentDeliveryAddress lacks this member, which matters when code copies one address type
  // into the other.
  std::optional<std::string> fax;
  std::optional<std::string> email;
  std::optional<std::string> mobilePhone;
  std::optional<std::string> privatePhone;

  static constexpr std::string_view className = "DocumentPostAddress";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    // Eleven entries, one per member, in declaration order.
    return std::tuple{
        fm::optional("addressKey", &DocumentPostAddress::addressKey),
        fm::optional("line1", &DocumentPostAddress::line1),
        fm::optional("line2", &DocumentPostAddress::line2),
        fm::optional("line3", &DocumentPostAddress::line3),
        fm::optional("street", &DocumentPostAddress::street),
        fm::optional("zipCodeAndCity", &DocumentPostAddress::zipCodeAndCity),
        fm::optional("phone", &DocumentPostAddress::phone),
        fm::optional("fax", &DocumentPostAddress::fax),
        fm::optional("email", &DocumentPostAddress::email),
        fm::optional("mobilePhone", &DocumentPostAddress::mobilePhone),
        fm::optional("privatePhone", &DocumentPostAddress::privatePhone)};
  }

  WD_MODEL_OPERATIONS(DocumentPostAddress)
};

}  // namespace wd_api_v1
