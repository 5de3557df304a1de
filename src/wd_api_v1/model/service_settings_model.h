/*
 * Declares the service settings response: one list of indexed info-names sets, registered through
 * fm::list. It has no other fields, so all content lives in the nested
 * ServiceSettingsModelInfoNamesSets elements.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/service_settings_model_info_names_sets.h"

namespace wd_api_v1 {

struct ServiceSettingsModel {
  std::vector<ServiceSettingsModelInfoNamesSets> infoNamesSets;

  static constexpr std::string_view className = "ServiceSettingsModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::list("infoNamesSets", &ServiceSettingsModel::infoNamesSets)};
  }

  WD_MODEL_OPERATIONS(ServiceSettingsModel)
};

}  // namespace wd_api_v1
