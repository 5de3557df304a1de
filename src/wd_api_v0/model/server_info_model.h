/*
 * Declares the server info record: an optional pelmorVersion string and a list of supported API
 * entries, each of which requires an apiUrl.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/server_info_model_supported_apis.h"

namespace wd_api_v0 {

struct ServerInfoModel {
  std::optional<std::string> pelmorVersion;
  // The list starts empty on default construction, and its elements are
  // ServerInfoModelSupportedApis records.
  std::vector<ServerInfoModelSupportedApis> supportedApis;

  static constexpr std::string_view className = "ServerInfoModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("pelmorVersion", &ServerInfoModel::pelmorVersion),
                      fm::list("supportedApis", &ServerInfoModel::supportedApis)};
  }

  WD_MODEL_OPERATIONS(ServerInfoModel)
};

}  // namespace wd_api_v0
