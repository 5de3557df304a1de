/*
 * Post address for a new document, with eight optional strings keyed by member name. It has the
 * same shape as PostDocumentDeliveryAddress and is used by both PostDocumentModel and
 * PostServiceDocumentModel.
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

struct PostDocumentPostAddress {
  // With every member optional, a default-constructed value is all empty and still a complete
  // object.
  std::optional<std::string> addressKey;
  std::optional<std::string> line1;
  std::optional<std::string> line2;
  std::optional<std::string> line3;
  std::optional<std::string> street;
  std::optional<std::string> zipCodeAndCity;
  std::optional<std::string> phone;
  std::optional<std::string> email;

  static constexpr std::string_view className = "PostDocumentPostAddress";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    // Key strings are independent of member names, so renaming a member leaves its JSON key as
    // written here.
    return std::tuple{
        fm::optional("addressKey", &PostDocumentPostAddress::addressKey),
        fm::optional("line1", &PostDocumentPostAddress::line1),
        fm::optional("line2", &PostDocumentPostAddress::line2),
        fm::optional("line3", &PostDocumentPostAddress::line3),
        fm::optional("street", &PostDocumentPostAddress::street),
        fm::optional("zipCodeAndCity", &PostDocumentPostAddress::zipCodeAndCity),
        fm::optional("phone", &PostDocumentPostAddress::phone),
        fm::optional("email", &PostDocumentPostAddress::email)};
  }

  WD_MODEL_OPERATIONS(PostDocumentPostAddress)
};

}  // namespace wd_api_v1
