/*
 * Holds one configuration entry as a name and value pair of optional strings. It is the leaf of
 * the sections and fields tree.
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

struct ConfigurationsModelFields {
  std::optional<std::string> fieldName;
  // Typed as a string for every setting, so any numeric or boolean meaning is left to whoever
  // reads it.
  std::optional<std::string> fieldValue;

  static constexpr std::string_view className = "ConfigurationsModelFields";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("fieldName", &ConfigurationsModelFields::fieldName),
        fm::optional("fieldValue", &ConfigurationsModelFields::fieldValue)};
  }

  WD_MODEL_OPERATIONS(ConfigurationsModelFields)
};

}  // namespace wd_api_v1
