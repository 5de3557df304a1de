/*
 * Describes AdditionalAddressesModel: an optional index paired with an optional nested
 * AdditionalAddressesModelAdditionalAddress. Its field table maps each member to a JSON key
 * spelled the same way.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/additional_addresses_model_additional_address.h"

namespace wd_api_v1 {

struct AdditionalAddressesModel {
  std::optional<std::string> index;
  std::optional<AdditionalAddressesModelAdditionalAddress> additionalAddress;

  static constexpr std::string_view className = "AdditionalAddressesModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    // Entries follow member order, and each pairs a key string with the member it names.
    return std::tuple{
        fm::optional("index", &AdditionalAddressesModel::index),
        fm::optional("additionalAddress", &AdditionalAddressesModel::additionalAddress)};
  }

  WD_MODEL_OPERATIONS(AdditionalAddressesModel)
};

}  // namespace wd_api_v1
