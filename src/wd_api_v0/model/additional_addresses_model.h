/*
 * Holds one extra address of the v0 API as twelve optional text fields. fieldTable ties each JSON
 * key to its member; every key is spelled exactly like its member. WD_MODEL_OPERATIONS is expanded
 * inside the struct with the struct's own name. A new field therefore needs both a member and a
 * table entry.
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

// Every field is optional, so a JSON object that lacks any of these keys still fits the struct.
struct AdditionalAddressesModel {
  std::optional<std::string> description;
  std::optional<std::string> name;
  std::optional<std::string> contactName;
  std::optional<std::string> line1;
  std::optional<std::string> line2;
  std::optional<std::string> line3;
  std::optional<std::string> street;
  std::optional<std::string> zipCodeAndCity;
  std::optional<std::string> phone;
  std::optional<std::string> fax;
  std::optional<std::string> email;
  std::optional<std::string> mobilePhone;

  static constexpr std::string_view className = "AdditionalAddressesModel";
  // The entries follow the member order. Each pairs a key string with a pointer to the matching
  // member, and the whole table is built at compile time.
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("description", &AdditionalAddressesModel::description),
                      fm::optional("name", &AdditionalAddressesModel::name),
                      fm::optional("contactName", &AdditionalAddressesModel::contactName),
                      fm::optional("line1", &AdditionalAddressesModel::line1),
                      fm::optional("line2", &AdditionalAddressesModel::line2),
                      fm::optional("line3", &AdditionalAddressesModel::line3),
                      fm::optional("street", &AdditionalAddressesModel::street),
                      fm::optional("zipCodeAndCity", &AdditionalAddressesModel::zipCodeAndCity),
                      fm::optional("phone", &AdditionalAddressesModel::phone),
                      fm::optional("fax", &AdditionalAddressesModel::fax),
                      fm::optional("email", &AdditionalAddressesModel::email),
                      fm::optional("mobilePhone", &AdditionalAddressesModel::mobilePhone)};
  }

  // The macro takes the struct's name, which is also the text of className.
  WD_MODEL_OPERATIONS(AdditionalAddressesModel)
};

}  // namespace wd_api_v0
