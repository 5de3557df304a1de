// Address fields, sort orders and types with their converters.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "pelmor_connection/models/address/enums/address_field_enum.h"
#include "pelmor_connection/models/address/enums/address_sort_enum.h"
#include "pelmor_connection/models/address/enums/address_type_enum.h"

using namespace pelmor_connection;

namespace {

// Path lookups are exact and per version: case-sensitive and untrimmed, and a path only resolves
// in the version whose spelling it uses. "IBAN" and "key" resolve in both versions. Intermediate
// nodes such as "postAddresses" or "postAddresses.postAddress" resolve to nothing, and so does a
// v0 list name joined to a v1 member path.
TEST(AddressFieldConverterTest, PathsLookUpExactlyPerVersion) {
  using F = AddressField;
  struct Case {
    const char* path;
    std::optional<F> v1;
    std::optional<F> v0;
  };
  const Case cases[] = {
      {"IBAN", F::iban, F::iban},
      {"iban", std::nullopt, std::nullopt},
      {"date", std::nullopt, F::date},
      {"recordType", std::nullopt, F::addressType},
      {"addressType", F::addressType, std::nullopt},
      {"taxID", std::nullopt, F::taxId},
      {"taxId", F::taxId, std::nullopt},
      {"infoForBooking", std::nullopt, F::infoForDocument},
      {"lastChangeDate", std::nullopt, F::lastChangeDateTime},
      {"lastChangeDateTime", F::lastChangeDateTime, std::nullopt},
      {"deliveryAddressess.addressLine1", std::nullopt, F::deliveryAddressLine1},
      {"deliveryAddresses.deliveryAddress.line1", F::deliveryAddressLine1, std::nullopt},
      {"deliveryAddresses.addressLine1", std::nullopt, std::nullopt},
      {"deliveryAddressess.deliveryAddress.line1", std::nullopt, std::nullopt},
      {"postAddresses.addressLine3", std::nullopt, F::postAddressLine3},
      {"postAddresses.postAddress.line3", F::postAddressLine3, std::nullopt},
      {"postAddresses.postAddress.birthdayDate", F::postAddressBirthdayDate, std::nullopt},
      {"postAddresses.birthdayDate", std::nullopt, F::postAddressBirthdayDate},
      {"deliveryAddressess.birthdayDate", std::nullopt, std::nullopt},
      {"postAddresses.index", std::nullopt, std::nullopt},
      {"postAddresses.postAddress", std::nullopt, std::nullopt},
      {"postAddresses", std::nullopt, std::nullopt},
      {"key", F::key, F::key},
      {"Key", std::nullopt, std::nullopt},
      {"key ", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AddressFieldConverter::getFieldV1(c.path), c.v1) << c.path;
    EXPECT_EQ(AddressFieldConverter::getFieldV0(c.path), c.v0) << c.path;
  }
  // enumText prefixes the value name with the enum name and a dot.
  EXPECT_EQ(foundation::model::enumText(F::deliveryAddressWebpage), "AddressField.deliveryAddressWebpage");
}

// The leaf paths of the v0 "addressModel" schema: its plain members, then the members of the items of
// "deliveryAddressess" and of "postAddresses", each in the schema's order.
std::vector<std::string> v0AddressSchemaLeaves() {
  // Thirteen plain members, then sixteen delivery members and seventeen post members (the post
  // list adds birthdayDate), for 46 in all.
  std::vector<std::string> leaves = {
      "key",         "date",           "clientNumber",     "recordType",           "IBAN",
      "note",        "infoForBooking", "quickPaymentDays", "quickPaymentDiscount", "discount",
      "paymentDays", "taxID",          "lastChangeDate"};
  for (const char* member : {"title", "addressLine1", "addressLine2", "addressLine3", "street",
                             "zipCodeAndCity", "countryCode", "countryName", "phone", "fax", "mobilePhone",
                             "privatePhone", "email", "privateEmail", "webpage", "contactName"}) {
    // The v0 delivery list name ends in "ess", unlike the v1 "deliveryAddresses".
    leaves.push_back(std::string("deliveryAddressess.") + member);
  }
  for (const char* member :
       {"title", "addressLine1", "addressLine2", "addressLine3", "street", "zipCodeAndCity", "countryCode",
        "countryName", "phone", "fax", "email", "mobilePhone", "privatePhone", "privateEmail", "webpage",
        "birthdayDate", "contactName"}) {
    leaves.push_back(std::string("postAddresses.") + member);
  }
  return leaves;
}

// Every leaf must resolve to a field, and the leaves must give 46 distinct fields. The v0 map must
// have exactly that many entries, so it holds these leaves and nothing more.
TEST(AddressFieldConverterTest, V0MapHoldsExactlyTheV0SchemaLeaves) {
  const auto leaves = v0AddressSchemaLeaves();
  ASSERT_EQ(leaves.size(), 46u);
  std::set<AddressField> found;
  for (const auto& leaf : leaves) {
    const auto field = AddressFieldConverter::getFieldV0(leaf);
    EXPECT_TRUE(field) << "no value for " << leaf;
    if (field) found.insert(*field);
  }
  EXPECT_EQ(found.size(), AddressFieldConverter::_apiV0enumsMap().size());
  EXPECT_EQ(found.size(), 46u);
}

TEST(AddressFieldConverterTest, V0PathsOfAValueMatchItsV1PathsMember) {
  // Each v0 contact-person or delivery path names the member of the same field in v1; only the three
  // description lines are spelt differently.
  for (const auto& [path, field] : AddressFieldConverter::_apiV1enumsMap()) {
    for (const char* list : {"postAddresses.postAddress.", "deliveryAddresses.deliveryAddress."}) {
      const std::string prefix = list;
      // Skips v1 paths that do not start with this list prefix.
      if (std::string(path).rfind(prefix, 0) != 0) continue;
      std::string member(path.substr(prefix.size()));
      // Turns v1 "lineN" into v0 "addressLineN": substr(4) keeps the digit, so "line3" becomes
      // "addressLine3".
      if (member.rfind("line", 0) == 0) member = "addressLine" + member.substr(4);
      // The prefix's first letter tells the post list from the delivery list, which picks the v0
      // list name.
      const std::string v0List = prefix[0] == 'p' ? "postAddresses." : "deliveryAddressess.";
      EXPECT_EQ(AddressFieldConverter::getFieldV0(v0List + member), field) << path;
    }
  }
}

TEST(AddressSortConverterTest, TextsPerVersionInOrderWithoutRepeats) {
  using S = AddressSort;
  using Texts = std::vector<std::string>;
  struct Case {
    std::vector<S> sorts;
    Texts v1;
    Texts v0;
  };
  // Texts keep the order of the sorts given, and a text that repeats is kept once at its first
  // position. v0 writes zipCodeAndCity as "postcode" and lastChangeDateTime as "lastChangeDate".
  // The Dsc values give ".desc", and no sorts give no texts.
  const Case cases[] = {
      {{S::lastChangeDateTimeDsc}, {"lastChangeDateTime.desc"}, {"lastChangeDate.desc"}},
      {{S::zipCodeAndCityAsc, S::keyDesc}, {"zipCodeAndCity.asc", "key.desc"}, {"postcode.asc", "key.desc"}},
      {{S::keyDesc, S::zipCodeAndCityDsc},
       {"key.desc", "zipCodeAndCity.desc"},
       {"key.desc", "postcode.desc"}},
      {{S::taxIdAsc, S::taxIdDsc}, {"taxId.desc"}, {"taxId.desc"}},
      {{S::keyAsc, S::taxIdDsc, S::keyAsc, S::taxIdAsc},
       {"key.asc", "taxId.desc"},
       {"key.asc", "taxId.desc"}},
      {{S::lastChangeDateTimeAsc}, {"lastChangeDateTime.asc"}, {"lastChangeDate.asc"}},
      {{}, {}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AddressSortConverter::getStringSetV1(c.sorts), c.v1) << testing::PrintToString(c.v1);
    EXPECT_EQ(AddressSortConverter::getStringSetV0(c.sorts), c.v0) << testing::PrintToString(c.v0);
  }
  // Every value has a text in both versions.
  for (const auto sort : foundation::model::enumValues<S>()) {
    EXPECT_EQ(AddressSortConverter::getStringSetV1({sort}).size(), 1u);
    EXPECT_EQ(AddressSortConverter::getStringSetV0({sort}).size(), 1u);
  }
  EXPECT_EQ(foundation::model::enumText(S::keyDesc), "AddressSort.keyDesc");
  EXPECT_EQ(foundation::model::enumText(S::zipCodeAndCityDsc), "AddressSort.zipCodeAndCityDsc");
}

TEST(AddressTypeConverterTest, HostCodesAndNamesExactly) {
  using T = AddressType;
  // getAddressType accepts the one-letter host codes K, L, T and S and the lower-case names, by
  // exact match only. Lower-case codes, capitalised names, leading spaces, the empty text and
  // enumText output all give no type.
  const std::pair<const char*, std::optional<T>> cases[] = {
      {"K", T::customer},        {"customer", T::customer},  {"L", T::supplier},
      {"supplier", T::supplier}, {"T", T::employee},         {"employee", T::employee},
      {"S", T::other},           {"other", T::other},        {"k", std::nullopt},
      {"t", std::nullopt},       {"Customer", std::nullopt}, {"E", std::nullopt},
      {"", std::nullopt},        {" K", std::nullopt},       {"AddressType.other", std::nullopt}};
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(AddressTypeConverter::getAddressType(text), expected) << text;
  }
  // A missing input gives no type.
  EXPECT_EQ(AddressTypeConverter::getAddressType(std::nullopt), std::nullopt);
  // getString writes the name, not the host code, and its optional overload passes an unset value
  // through as unset.
  EXPECT_EQ(AddressTypeConverter::getString(T::other), "other");
  EXPECT_EQ(AddressTypeConverter::getString(T::customer), "customer");
  EXPECT_EQ(AddressTypeConverter::getString(std::optional<T>(T::supplier)), "supplier");
  EXPECT_EQ(AddressTypeConverter::getString(std::optional<T>()), std::nullopt);
  EXPECT_EQ(foundation::model::enumText(T::employee), "AddressType.employee");
}

}  // namespace
