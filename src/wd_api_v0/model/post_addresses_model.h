/*
 * Describes one address record as seventeen optional strings covering name lines, postal parts,
 * country, phone, mail and web contacts, a birthday and a contact name. fieldTable maps each
 * member to a key spelled like it, in declaration order, so any subset of them may be present.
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

struct PostAddressesModel {
  std::optional<std::string> title;
  std::optional<std::string> addressLine1;
  std::optional<std::string> addressLine2;
  std::optional<std::string> addressLine3;
  std::optional<std::string> street;
  // Postal code and city share one string, and this struct never splits them; a text holding both
  // parts is stored as a single value.
  std::optional<std::string> zipCodeAndCity;
  std::optional<std::string> countryCode;
  std::optional<std::string> countryName;
  std::optional<std::string> phone;
  std::optional<std::string> fax;
  std::optional<std::string> email;
  // Business and private contacts are separate members, and none of them falls back to another
  // when absent.
  std::optional<std::string> mobilePhone;
  std::optional<std::string> privatePhone;
  std::optional<std::string> privateEmail;
  std::optional<std::string> webpage;
  // birthdayDate is a string rather than foundation::DateTime, so its format is not checked here.
  std::optional<std::string> birthdayDate;
  std::optional<std::string> contactName;

  static constexpr std::string_view className = "PostAddressesModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("title", &PostAddressesModel::title),
                      fm::optional("addressLine1", &PostAddressesModel::addressLine1),
                      fm::optional("addressLine2", &PostAddressesModel::addressLine2),
                      fm::optional("addressLine3", &PostAddressesModel::addressLine3),
                      fm::optional("street", &PostAddressesModel::street),
                      fm::optional("zipCodeAndCity", &PostAddressesModel::zipCodeAndCity),
                      fm::optional("countryCode", &PostAddressesModel::countryCode),
                      fm::optional("countryName", &PostAddressesModel::countryName),
                      fm::optional("phone", &PostAddressesModel::phone),
                      fm::optional("fax", &PostAddressesModel::fax),
                      fm::optional("email", &PostAddressesModel::email),
                      fm::optional("mobilePhone", &PostAddressesModel::mobilePhone),
                      fm::optional("privatePhone", &PostAddressesModel::privatePhone),
                      fm::optional("privateEmail", &PostAddressesModel::privateEmail),
                      fm::optional("webpage", &PostAddressesModel::webpage),
                      fm::optional("birthdayDate", &PostAddressesModel::birthdayDate),
                      fm::optional("contactName", &PostAddressesModel::contactName)};
  }

  WD_MODEL_OPERATIONS(PostAddressesModel)
};

}  // namespace wd_api_v0
