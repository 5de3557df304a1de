/*
 * Delivery address for a new document. It holds eight optional strings (addressKey plus the lines,
 * street, town, phone and email), with keys equal to the member names.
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

struct PostDocumentDeliveryAddress {
  // Because all members are optional, the struct can hold an addressKey alone, the text lines
  // alone, both, or neither.
  std::optional<std::string> addressKey;
  std::optional<std::string> line1;
  std::optional<std::string> line2;
  std::optional<std::string> line3;
  std::optional<std::string> street;
  std::optional<std::string> zipCodeAndCity;
  std::optional<std::string> phone;
  std::optional<std::string> email;

  static constexpr std::string_view className = "PostDocumentDeliveryAddress";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    // The keys match PostDocumentPostAddress and the patch address types, yet this is a distinct
    // type so PostDocumentModel can hold one of each.
    return std::tuple{
        fm::optional("addressKey", &PostDocumentDeliveryAddress::addressKey),
        fm::optional("line1", &PostDocumentDeliveryAddress::line1),
        fm::optional("line2", &PostDocumentDeliveryAddress::line2),
        fm::optional("line3", &PostDocumentDeliveryAddress::line3),
        fm::optional("street", &PostDocumentDeliveryAddress::street),
        fm::optional("zipCodeAndCity", &PostDocumentDeliveryAddress::zipCodeAndCity),
        fm::optional("phone", &PostDocumentDeliveryAddress::phone),
        fm::optional("email", &PostDocumentDeliveryAddress::email)};
  }

  WD_MODEL_OPERATIONS(PostDocumentDeliveryAddress)
};

}  // namespace wd_api_v1
