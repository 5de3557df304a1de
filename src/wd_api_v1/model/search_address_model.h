/*
 * Declares the address entry of a search result. It consists of a four-value address kind enum
 * with its name table and transformer alias, and a struct whose fieldTable maps each wire name to
 * the member of the same name. Every scalar member is optional. postAddresses is a list, and date
 * is the only field marked asDate.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/search_address_model_post_addresses.h"

namespace wd_api_v1 {

enum class SearchAddressModelAddressTypeEnum { customer, supplier, employee, other };

// The enum is chosen by overload on its type through the unnamed parameter. The 4 in EnumTable<E,
// 4> is the row count. Each string is the wire text for its value, for example E::supplier pairs
// with "supplier".
constexpr auto enumTable(SearchAddressModelAddressTypeEnum) {
  using E = SearchAddressModelAddressTypeEnum;
  return foundation::model::EnumTable<E, 4>{"SearchAddressModelAddressTypeEnum", {{
      {E::customer, "customer"},
      {E::supplier, "supplier"},
      {E::employee, "employee"},
      {E::other, "other"},
  }}};
}

using SearchAddressModelAddressTypeEnumTypeTransformer = foundation::model::EnumTypeTransformer<SearchAddressModelAddressTypeEnum>;

struct SearchAddressModel {
  std::optional<std::string> key;
  std::optional<foundation::DateTime> date;
  std::optional<SearchAddressModelAddressTypeEnum> addressType;
  // This field is a plain vector registered through fm::list, not an optional like the other three
  // fields.
  std::vector<SearchAddressModelPostAddresses> postAddresses;

  static constexpr std::string_view className = "SearchAddressModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("key", &SearchAddressModel::key),
        fm::optional("date", &SearchAddressModel::date).asDate(),
        fm::optional("addressType", &SearchAddressModel::addressType),
        fm::list("postAddresses", &SearchAddressModel::postAddresses)};
  }

  WD_MODEL_OPERATIONS(SearchAddressModel)
};

}  // namespace wd_api_v1
