/*
 * Carries a version as a text plus major, minor and build integers. All four members are
 * registered with fm::required, so none of them is optional.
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

struct PelmorVersionModel {
  std::string version;
  // The three integers default to 0 and are kept apart from the version text. Nothing here parses
  // version into them or checks that the four members agree.
  int64_t majorVersion = 0;
  int64_t minorVersion = 0;
  int64_t buildVersion = 0;

  static constexpr std::string_view className = "PelmorVersionModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::required("version", &PelmorVersionModel::version),
                      fm::required("majorVersion", &PelmorVersionModel::majorVersion),
                      fm::required("minorVersion", &PelmorVersionModel::minorVersion),
                      fm::required("buildVersion", &PelmorVersionModel::buildVersion)};
  }

  WD_MODEL_OPERATIONS(PelmorVersionModel)
};

}  // namespace wd_api_v0
