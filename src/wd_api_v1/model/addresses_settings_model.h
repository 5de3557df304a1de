/*
 * Describes the address settings, which hold an optional nested
 * AddressesSettingsModelAdditionalAddresses under the key additionalAddresses.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/addresses_settings_model_additional_addresses.h"

namespace wd_api_v1 {

struct AddressesSettingsModel {
  // This member is absent until set; the nested type carries the single useAdditionalAddresses
  // flag.
  std::optional<AddressesSettingsModelAdditionalAddresses> additionalAddresses;

  static constexpr std::string_view className = "AddressesSettingsModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("additionalAddresses", &AddressesSettingsModel::additionalAddresses)};
  }

  WD_MODEL_OPERATIONS(AddressesSettingsModel)
};

}  // namespace wd_api_v1
