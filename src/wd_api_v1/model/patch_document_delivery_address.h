/*
 * Describes a partial delivery address for a document patch. Each of its eight strings is an
 * std::optional, listed in the field table under a key equal to its member name, so any subset may
 * be present.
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

struct PatchDocumentDeliveryAddress {
  // No member is marked required, so a default-constructed object has all eight fields empty.
  std::optional<std::string> addressKey;
  std::optional<std::string> line1;
  std::optional<std::string> line2;
  std::optional<std::string> line3;
  std::optional<std::string> street;
  std::optional<std::string> zipCodeAndCity;
  std::optional<std::string> phone;
  std::optional<std::string> email;

  static constexpr std::string_view className = "PatchDocumentDeliveryAddress";
  // Keys are plain strings, so renaming a member keeps its JSON key until the string here is
  // edited as well.
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("addressKey", &PatchDocumentDeliveryAddress::addressKey),
        fm::optional("line1", &PatchDocumentDeliveryAddress::line1),
        fm::optional("line2", &PatchDocumentDeliveryAddress::line2),
        fm::optional("line3", &PatchDocumentDeliveryAddress::line3),
        fm::optional("street", &PatchDocumentDeliveryAddress::street),
        fm::optional("zipCodeAndCity", &PatchDocumentDeliveryAddress::zipCodeAndCity),
        fm::optional("phone", &PatchDocumentDeliveryAddress::phone),
        fm::optional("email", &PatchDocumentDeliveryAddress::email)};
  }

  WD_MODEL_OPERATIONS(PatchDocumentDeliveryAddress)
};

}  // namespace wd_api_v1
