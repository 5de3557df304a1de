/*
 * Models one configuration entry as a name and a value. Both are optional strings, so either may
 * be absent on its own. fieldTable lists them with fm::optional to match their std::optional
 * types.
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

struct ConfigurationsModelField {
  std::optional<std::string> fieldName;
  std::optional<std::string> fieldValue;

  static constexpr std::string_view className = "ConfigurationsModelField";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("fieldName", &ConfigurationsModelField::fieldName),
                      fm::optional("fieldValue", &ConfigurationsModelField::fieldValue)};
  }

  WD_MODEL_OPERATIONS(ConfigurationsModelField)
};

}  // namespace wd_api_v0
