/*
 * Top of the configuration tree: a list of sections, each holding named fields, bound to the JSON
 * key sections.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/configurations_model_sections.h"

namespace wd_api_v1 {

struct ConfigurationsModel {
  // Empty by default; each ConfigurationsModelSections element carries its own field list.
  std::vector<ConfigurationsModelSections> sections;

  static constexpr std::string_view className = "ConfigurationsModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::list("sections", &ConfigurationsModel::sections)};
  }

  WD_MODEL_OPERATIONS(ConfigurationsModel)
};

}  // namespace wd_api_v1
