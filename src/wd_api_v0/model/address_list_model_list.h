/*
 * Wraps one optional AddressListModelValue under the key "value". fieldTable maps it, and
 * WD_MODEL_OPERATIONS is expanded with the struct's name.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/address_list_model_value.h"

namespace wd_api_v0 {

struct AddressListModelList {
  // Nested model; when the key is absent the optional stays empty.
  std::optional<AddressListModelValue> value;

  static constexpr std::string_view className = "AddressListModelList";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("value", &AddressListModelList::value)};
  }

  WD_MODEL_OPERATIONS(AddressListModelList)
};

}  // namespace wd_api_v0
