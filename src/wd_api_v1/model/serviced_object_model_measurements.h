/*
 * Pairs an optional index string with one optional ServicedObjectModelMeasurement under the keys
 * index and measurement. That is the item shape of the measurements array in the
 * servicedObjectModel schema, so a list of measurements is a sequence of such pairs, each record
 * reached through its measurement member.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/serviced_object_model_measurement.h"

namespace wd_api_v1 {

struct ServicedObjectModelMeasurements {
  std::optional<std::string> index;
  std::optional<ServicedObjectModelMeasurement> measurement;

  static constexpr std::string_view className = "ServicedObjectModelMeasurements";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("index", &ServicedObjectModelMeasurements::index),
        fm::optional("measurement", &ServicedObjectModelMeasurements::measurement)};
  }

  WD_MODEL_OPERATIONS(ServicedObjectModelMeasurements)
};

}  // namespace wd_api_v1
