/*
 * Wraps one optional AddressModel under the key "address". fieldTable maps it, and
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
#include "wd_api_v0/model/address_model.h"

namespace wd_api_v0 {

struct AddressListModelValue {
  std::optional<AddressModel> address;

  static constexpr std::string_view className = "AddressListModelValue";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("address", &AddressListModelValue::address)};
  }

  WD_MODEL_OPERATIONS(AddressListModelValue)
};

}  // namespace wd_api_v0
