/*
 * Describes one firm by an optional name, a readiness flag and a logo string, all entered with
 * fm::optional. Since firmDataReadyToUse is a std::optional<bool>, unset and false are distinct
 * states that callers must tell apart.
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

struct FirmModel {
  std::optional<std::string> firmName;
  std::optional<bool> firmDataReadyToUse;
  std::optional<std::string> firmLogo;

  static constexpr std::string_view className = "FirmModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("firmName", &FirmModel::firmName),
                      fm::optional("firmDataReadyToUse", &FirmModel::firmDataReadyToUse),
                      fm::optional("firmLogo", &FirmModel::firmLogo)};
  }

  WD_MODEL_OPERATIONS(FirmModel)
};

}  // namespace wd_api_v0
