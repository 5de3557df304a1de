/*
 * Groups configuration fields under an optional section name, forming the middle level between
 * ConfigurationsModel and ConfigurationsModelField. The name is entered with fm::optional and the
 * field vector with fm::list, each following its member's type.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/configurations_model_field.h"

namespace wd_api_v0 {

struct ConfigurationsModelSection {
  std::optional<std::string> sectionName;
  std::vector<ConfigurationsModelField> field;

  static constexpr std::string_view className = "ConfigurationsModelSection";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("sectionName", &ConfigurationsModelSection::sectionName),
                      fm::list("field", &ConfigurationsModelSection::field)};
  }

  WD_MODEL_OPERATIONS(ConfigurationsModelSection)
};

}  // namespace wd_api_v0
