/*
 * Declares one entry of ServicedObjectModel::measurementNames, a record holding a single optional
 * name string.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"

namespace wd_api_v0 {

struct ServicedObjectModelMeasurementNames {
  // Optional even though it is the only member, so an entry can be entirely empty.
  std::optional<std::string> name;

  static constexpr std::string_view className = "ServicedObjectModelMeasurementNames";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("name", &ServicedObjectModelMeasurementNames::name)};
  }

  WD_MODEL_OPERATIONS(ServicedObjectModelMeasurementNames)
};

}  // namespace wd_api_v0
