/*
 * One postal address in an address search hit, reduced to three optional strings: first line,
 * street and zip-and-city. Each may be missing on its own, so a hit can carry a street with no
 * zip-and-city, and callers must test each field.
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

struct SearchAddressModelPostAddresses {
  std::optional<std::string> addressLine1;
  std::optional<std::string> street;
  std::optional<std::string> zipCodeAndCity;

  static constexpr std::string_view className = "SearchAddressModelPostAddresses";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("addressLine1", &SearchAddressModelPostAddresses::addressLine1),
                      fm::optional("street", &SearchAddressModelPostAddresses::street),
                      fm::optional("zipCodeAndCity", &SearchAddressModelPostAddresses::zipCodeAndCity)};
  }

  WD_MODEL_OPERATIONS(SearchAddressModelPostAddresses)
};

}  // namespace wd_api_v0
