/*
 * Declares the postal address nested in ProjectModel. It holds seven of the delivery address's
 * fields, each optional and bound under a key equal to its member name.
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

struct ProjectModelPostAddress {
  std::optional<std::string> addressKey;
  std::optional<std::string> contactName;
  // The only free line. The delivery address adds line2 and line3.
  std::optional<std::string> line1;
  std::optional<std::string> street;
  std::optional<std::string> zipCodeAndCity;
  std::optional<std::string> phone;
  std::optional<std::string> mobilePhone;

  static constexpr std::string_view className = "ProjectModelPostAddress";
  // Seven fm::optional entries in member order. Adding a member also needs an entry here.
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("addressKey", &ProjectModelPostAddress::addressKey),
        fm::optional("contactName", &ProjectModelPostAddress::contactName),
        fm::optional("line1", &ProjectModelPostAddress::line1),
        fm::optional("street", &ProjectModelPostAddress::street),
        fm::optional("zipCodeAndCity", &ProjectModelPostAddress::zipCodeAndCity),
        fm::optional("phone", &ProjectModelPostAddress::phone),
        fm::optional("mobilePhone", &ProjectModelPostAddress::mobilePhone)};
  }

  WD_MODEL_OPERATIONS(ProjectModelPostAddress)
};

}  // namespace wd_api_v1
