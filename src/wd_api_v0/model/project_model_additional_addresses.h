/*
 * One extra address attached to a project, made of twelve optional strings: a label, names, three
 * free lines, street, zip-and-city and four contact channels. Since no member is required, a
 * default object has every field empty and is still valid. fieldTable lists each member under a
 * key equal to its name.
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

struct ProjectModelAdditionalAddresses {
  std::optional<std::string> description;
  std::optional<std::string> name;
  std::optional<std::string> contactName;
  // line1 to line3 are independent optionals, so a present line3 does not imply that line1 or
  // line2 is set.
  std::optional<std::string> line1;
  std::optional<std::string> line2;
  std::optional<std::string> line3;
  std::optional<std::string> street;
  std::optional<std::string> zipCodeAndCity;
  // Phone, fax, email and mobile numbers are kept as plain text, and nothing here checks their
  // format.
  std::optional<std::string> phone;
  std::optional<std::string> fax;
  std::optional<std::string> email;
  std::optional<std::string> mobilePhone;

  static constexpr std::string_view className = "ProjectModelAdditionalAddresses";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("description", &ProjectModelAdditionalAddresses::description),
                      fm::optional("name", &ProjectModelAdditionalAddresses::name),
                      fm::optional("contactName", &ProjectModelAdditionalAddresses::contactName),
                      fm::optional("line1", &ProjectModelAdditionalAddresses::line1),
                      fm::optional("line2", &ProjectModelAdditionalAddresses::line2),
                      fm::optional("line3", &ProjectModelAdditionalAddresses::line3),
                      fm::optional("street", &ProjectModelAdditionalAddresses::street),
                      fm::optional("zipCodeAndCity", &ProjectModelAdditionalAddresses::zipCodeAndCity),
                      fm::optional("phone", &ProjectModelAdditionalAddresses::phone),
                      fm::optional("fax", &ProjectModelAdditionalAddresses::fax),
                      fm::optional("email", &ProjectModelAdditionalAddresses::email),
                      fm::optional("mobilePhone", &ProjectModelAdditionalAddresses::mobilePhone)};
  }

  WD_MODEL_OPERATIONS(ProjectModelAdditionalAddresses)
};

}  // namespace wd_api_v0
