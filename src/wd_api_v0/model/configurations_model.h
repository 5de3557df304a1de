/*
 * Top level of the configuration tree: a list of ConfigurationsModelSection values under the key
 * "section". Each section holds its own optional name and its own field list.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/configurations_model_section.h"

namespace wd_api_v0 {

struct ConfigurationsModel {
  std::vector<ConfigurationsModelSection> section;

  static constexpr std::string_view className = "ConfigurationsModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::list("section", &ConfigurationsModel::section)};
  }

  WD_MODEL_OPERATIONS(ConfigurationsModel)
};

}  // namespace wd_api_v0
