#pragma once

#include "pelmor_connection/models/sort_converter.h"

namespace pelmor_connection {

// The orders an address list can be requested in.
enum class AddressSort {
  keyAsc,
  keyDesc,
  zipCodeAndCityAsc,
  zipCodeAndCityDsc,
  lastChangeDateTimeAsc,
  lastChangeDateTimeDsc,
  taxIdAsc,
  taxIdDsc
};

// Both tax-ID orders send "taxId.desc"; there is no ascending tax-ID text. v0 names the postcode
// "postcode" and the tax ID "taxId" in its sort texts.
// clang-format off
constexpr auto sortEnumTable(AddressSort) {
  using S = AddressSort;
  return SortEnumTable<S, 8>{"AddressSort", {{
      // value                    name                     v1 text                    v0 text
      {S::keyAsc,                 "keyAsc",                "key.asc",                 "key.asc"},
      {S::keyDesc,                "keyDesc",               "key.desc",                "key.desc"},
      {S::zipCodeAndCityAsc,      "zipCodeAndCityAsc",     "zipCodeAndCity.asc",      "postcode.asc"},
      {S::zipCodeAndCityDsc,      "zipCodeAndCityDsc",     "zipCodeAndCity.desc",     "postcode.desc"},
      {S::lastChangeDateTimeAsc,  "lastChangeDateTimeAsc", "lastChangeDateTime.asc",  "lastChangeDate.asc"},
      {S::lastChangeDateTimeDsc,  "lastChangeDateTimeDsc", "lastChangeDateTime.desc", "lastChangeDate.desc"},
      {S::taxIdAsc,               "taxIdAsc",              "taxId.desc",              "taxId.desc"},
      {S::taxIdDsc,               "taxIdDsc",              "taxId.desc",              "taxId.desc"},
  }}};
}
// clang-format on
constexpr auto enumTable(AddressSort sort) { return sortEnumNames(sort); }

class AddressSortConverter : public SortConverter<AddressSort> {};

}  // namespace pelmor_connection
