/*
 * Search hit for an address, with an optional key, date and record type plus a list of
 * SearchAddressModelPostAddresses. date is the only member flagged asDate in fieldTable, and no
 * member is required.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/search_address_model_post_addresses.h"

namespace wd_api_v0 {

struct SearchAddressModel {
  std::optional<std::string> key;
  std::optional<foundation::DateTime> date;
  std::optional<std::string> recordType;
  // This is a plain vector, so the struct cannot record whether postAddresses was absent or empty.
  std::vector<SearchAddressModelPostAddresses> postAddresses;

  static constexpr std::string_view className = "SearchAddressModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("key", &SearchAddressModel::key),
                      fm::optional("date", &SearchAddressModel::date).asDate(),
                      fm::optional("recordType", &SearchAddressModel::recordType),
                      fm::list("postAddresses", &SearchAddressModel::postAddresses)};
  }

  WD_MODEL_OPERATIONS(SearchAddressModel)
};

}  // namespace wd_api_v0
