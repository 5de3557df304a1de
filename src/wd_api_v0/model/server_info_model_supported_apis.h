/*
 * Declares one supported API entry, which holds a single apiUrl string that the field table marks
 * required rather than optional.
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

struct ServerInfoModelSupportedApis {
  // A plain string that matches its fm::required entry; it starts empty.
  std::string apiUrl;

  static constexpr std::string_view className = "ServerInfoModelSupportedApis";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::required("apiUrl", &ServerInfoModelSupportedApis::apiUrl)};
  }

  WD_MODEL_OPERATIONS(ServerInfoModelSupportedApis)
};

}  // namespace wd_api_v0
