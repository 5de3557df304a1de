/*
 * Full contact record for a post address. It has seventeen optional strings covering name, title,
 * three address lines, street, town, country, phones, fax, emails, web page and birthday, each
 * keyed in the field table by its member name.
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

struct PostAddressesModelPostAddress {
  // No member is required, so an object with only contactName set, or with nothing set, is still a
  // complete value.
  std::optional<std::string> contactName;
  std::optional<std::string> title;
  std::optional<std::string> line1;
  std::optional<std::string> line2;
  std::optional<std::string> line3;
  std::optional<std::string> street;
  std::optional<std::string> zipCodeAndCity;
  // Country is stored twice, as countryName and countryCode, and this type does not check that the
  // two agree.
  std::optional<std::string> countryName;
  std::optional<std::string> countryCode;
  std::optional<std::string> phone;
  std::optional<std::string> fax;
  std::optional<std::string> mobilePhone;
  std::optional<std::string> privatePhone;
  std::optional<std::string> email;
  std::optional<std::string> privateEmail;
  std::optional<std::string> webpage;
  // birthdayDate is a plain optional string rather than a foundation::DateTime, and its table
  // entry has no asDate(), so this type keeps the date as text.
  std::optional<std::string> birthdayDate;

  static constexpr std::string_view className = "PostAddressesModelPostAddress";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    // Entries run in member order. Keep the member list and the table aligned when adding a field
    // so the two stay easy to compare.
    return std::tuple{
        fm::optional("contactName", &PostAddressesModelPostAddress::contactName),
        fm::optional("title", &PostAddressesModelPostAddress::title),
        fm::optional("line1", &PostAddressesModelPostAddress::line1),
        fm::optional("line2", &PostAddressesModelPostAddress::line2),
        fm::optional("line3", &PostAddressesModelPostAddress::line3),
        fm::optional("street", &PostAddressesModelPostAddress::street),
        fm::optional("zipCodeAndCity", &PostAddressesModelPostAddress::zipCodeAndCity),
        fm::optional("countryName", &PostAddressesModelPostAddress::countryName),
        fm::optional("countryCode", &PostAddressesModelPostAddress::countryCode),
        fm::optional("phone", &PostAddressesModelPostAddress::phone),
        fm::optional("fax", &PostAddressesModelPostAddress::fax),
        fm::optional("mobilePhone", &PostAddressesModelPostAddress::mobilePhone),
        fm::optional("privatePhone", &PostAddressesModelPostAddress::privatePhone),
        fm::optional("email", &PostAddressesModelPostAddress::email),
        fm::optional("privateEmail", &PostAddressesModelPostAddress::privateEmail),
        fm::optional("webpage", &PostAddressesModelPostAddress::webpage),
        fm::optional("birthdayDate", &PostAddressesModelPostAddress::birthdayDate)};
  }

  WD_MODEL_OPERATIONS(PostAddressesModelPostAddress)
};

}  // namespace wd_api_v1
