/*
 * Partial post address for a document patch. It has the same eight optional string members and
 * keys as PatchDocumentDeliveryAddress but is a separate type, so PatchDocumentModel can hold one
 * of each.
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

struct PatchDocumentPostAddress {
  // A default-constructed object has all eight members empty, since none is required.
  std::optional<std::string> addressKey;
  std::optional<std::string> line1;
  std::optional<std::string> line2;
  std::optional<std::string> line3;
  std::optional<std::string> street;
  std::optional<std::string> zipCodeAndCity;
  std::optional<std::string> phone;
  std::optional<std::string> email;

  static constexpr std::string_view className = "PatchDocumentPostAddress";
  // Keys are literal strings matched to members one by one. Changing a member name leaves its key
  // unchanged.
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("addressKey", &PatchDocumentPostAddress::addressKey),
        fm::optional("line1", &PatchDocumentPostAddress::line1),
        fm::optional("line2", &PatchDocumentPostAddress::line2),
        fm::optional("line3", &PatchDocumentPostAddress::line3),
        fm::optional("street", &PatchDocumentPostAddress::street),
        fm::optional("zipCodeAndCity", &PatchDocumentPostAddress::zipCodeAndCity),
        fm::optional("phone", &PatchDocumentPostAddress::phone),
        fm::optional("email", &PatchDocumentPostAddress::email)};
  }

  WD_MODEL_OPERATIONS(PatchDocumentPostAddress)
};

}  // namespace wd_api_v1
