/*
 * Wraps a single list of InfoNamesSetServiceSettingsModelInfoNamesSet entries under the key
 * infoNamesSet, registered with fm::list. Because the member is a plain vector, having no sets and
 * omitting the list both leave it empty.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/info_names_set_service_settings_model_info_names_set.h"

namespace wd_api_v0 {

struct InfoNamesSetServiceSettingsModel {
  std::vector<InfoNamesSetServiceSettingsModelInfoNamesSet> infoNamesSet;

  static constexpr std::string_view className = "InfoNamesSetServiceSettingsModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::list("infoNamesSet", &InfoNamesSetServiceSettingsModel::infoNamesSet)};
  }

  WD_MODEL_OPERATIONS(InfoNamesSetServiceSettingsModel)
};

}  // namespace wd_api_v0
