/*
 * Holds one page of addresses together with count and totalCount. The addresses are entered with
 * fm::list. The two counts are plain integers defaulting to 0 and are the only fields marked
 * required. WD_MODEL_OPERATIONS is expanded with the struct's name.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/address_model.h"

namespace wd_api_v0 {

struct AddressListModelV2 {
  std::vector<AddressModel> addresses;
  // Not optional: it stays 0 until a value is read.
  int64_t count = 0;
  int64_t totalCount = 0;

  static constexpr std::string_view className = "AddressListModelV2";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::list("addresses", &AddressListModelV2::addresses),
                      fm::required("count", &AddressListModelV2::count),
                      fm::required("totalCount", &AddressListModelV2::totalCount)};
  }

  WD_MODEL_OPERATIONS(AddressListModelV2)
};

}  // namespace wd_api_v0
