/*
 * Declares the indexed wrapper for one ServiceSettingsModelInfoNamesSet, which is the element type
 * of ServiceSettingsModel's list. index is an optional string and the set is optional too, so an
 * element may hold an index with no set.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/service_settings_model_info_names_set.h"

namespace wd_api_v1 {

struct ServiceSettingsModelInfoNamesSets {
  std::optional<std::string> index;
  std::optional<ServiceSettingsModelInfoNamesSet> infoNamesSet;

  static constexpr std::string_view className = "ServiceSettingsModelInfoNamesSets";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("index", &ServiceSettingsModelInfoNamesSets::index),
        fm::optional("infoNamesSet", &ServiceSettingsModelInfoNamesSets::infoNamesSet)};
  }

  WD_MODEL_OPERATIONS(ServiceSettingsModelInfoNamesSets)
};

}  // namespace wd_api_v1
