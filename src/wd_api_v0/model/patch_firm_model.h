/*
 * Holds one optional string, firmLogo, under a key of the same name. The text is stored as given,
 * with no decoding or size check in this struct.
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

struct PatchFirmModel {
  std::optional<std::string> firmLogo;

  static constexpr std::string_view className = "PatchFirmModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("firmLogo", &PatchFirmModel::firmLogo)};
  }

  WD_MODEL_OPERATIONS(PatchFirmModel)
};

}  // namespace wd_api_v0
