/*
 * Wraps one delivery address with an index string. It follows the same index-plus-payload shape
 * used for event categories, folders and fitters.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/delivery_addresses_model_delivery_address.h"

namespace wd_api_v1 {

struct DeliveryAddressesModel {
  std::optional<std::string> index;
  // Optional nested object whose own members are all optional strings too.
  std::optional<DeliveryAddressesModelDeliveryAddress> deliveryAddress;

  static constexpr std::string_view className = "DeliveryAddressesModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("index", &DeliveryAddressesModel::index),
        fm::optional("deliveryAddress", &DeliveryAddressesModel::deliveryAddress)};
  }

  WD_MODEL_OPERATIONS(DeliveryAddressesModel)
};

}  // namespace wd_api_v1
