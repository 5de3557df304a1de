/*
 * Declares one serviced-object search result, which nests an optional delivery address and a list
 * of appointment entries, each type coming from its own header. The field table names every member
 * and marks nextServiceDate with asDate. It uses fm::list for the appointments vector rather than
 * fm::optional.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/search_serviced_object_model_appointments.h"
#include "wd_api_v0/model/search_serviced_object_model_delivery_address.h"

namespace wd_api_v0 {

struct SearchServicedObjectModel {
  std::optional<std::string> key;
  std::optional<std::string> recordType;
  std::optional<std::string> keyword;
  std::optional<foundation::DateTime> nextServiceDate;
  std::optional<SearchServicedObjectModelDeliveryAddress> deliveryAddress;
  // This is a plain vector, not an optional, so a default-built object holds an empty list and the
  // struct cannot tell an empty list from an absent one.
  std::vector<SearchServicedObjectModelAppointments> appointments;

  static constexpr std::string_view className = "SearchServicedObjectModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("key", &SearchServicedObjectModel::key),
                      fm::optional("recordType", &SearchServicedObjectModel::recordType),
                      fm::optional("keyword", &SearchServicedObjectModel::keyword),
                      fm::optional("nextServiceDate", &SearchServicedObjectModel::nextServiceDate).asDate(),
                      fm::optional("deliveryAddress", &SearchServicedObjectModel::deliveryAddress),
                      fm::list("appointments", &SearchServicedObjectModel::appointments)};
  }

  WD_MODEL_OPERATIONS(SearchServicedObjectModel)
};

}  // namespace wd_api_v0
