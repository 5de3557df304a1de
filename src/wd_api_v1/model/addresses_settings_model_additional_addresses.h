/*
 * Describes the additional-addresses setting as one optional flag, useAdditionalAddresses, with a
 * one-entry field table.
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

struct AddressesSettingsModelAdditionalAddresses {
  // Because it is optional, the flag has three states: unset, true or false.
  std::optional<bool> useAdditionalAddresses;

  static constexpr std::string_view className = "AddressesSettingsModelAdditionalAddresses";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("useAdditionalAddresses", &AddressesSettingsModelAdditionalAddresses::useAdditionalAddresses)};
  }

  WD_MODEL_OPERATIONS(AddressesSettingsModelAdditionalAddresses)
};

}  // namespace wd_api_v1
