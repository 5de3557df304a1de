/*
 * Groups configuration fields under an optional section name and sits in the middle of the
 * configuration tree. The fields vector holds ConfigurationsModelFields entries.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/configurations_model_fields.h"

namespace wd_api_v1 {

struct ConfigurationsModelSections {
  std::optional<std::string> sectionName;
  // Bound with fm::list, unlike sectionName, which uses fm::optional.
  std::vector<ConfigurationsModelFields> fields;

  static constexpr std::string_view className = "ConfigurationsModelSections";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("sectionName", &ConfigurationsModelSections::sectionName),
        fm::list("fields", &ConfigurationsModelSections::fields)};
  }

  WD_MODEL_OPERATIONS(ConfigurationsModelSections)
};

}  // namespace wd_api_v1
