/*
 * Describes an address list: a vector of AddressModel plus two whole numbers, count and
 * totalCount.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/address_model.h"

namespace wd_api_v1 {

struct AddressListModel {
  std::vector<AddressModel> addresses;
  // count and totalCount are the only entries marked fm::required. Both start at 0, while
  // addresses uses fm::list and starts empty.
  int64_t count = 0;
  int64_t totalCount = 0;

  static constexpr std::string_view className = "AddressListModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::list("addresses", &AddressListModel::addresses),
        fm::required("count", &AddressListModel::count),
        fm::required("totalCount", &AddressListModel::totalCount)};
  }

  WD_MODEL_OPERATIONS(AddressListModel)
};

}  // namespace wd_api_v1
