/*
 * Holds an error message and an error code. errorMessage is a plain string entered as required,
 * while errorCode is a std::optional entered with fm::optional and may be absent.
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

struct ErrorModel {
  std::string errorMessage;
  std::optional<std::string> errorCode;

  static constexpr std::string_view className = "ErrorModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::required("errorMessage", &ErrorModel::errorMessage),
                      fm::optional("errorCode", &ErrorModel::errorCode)};
  }

  WD_MODEL_OPERATIONS(ErrorModel)
};

}  // namespace wd_api_v0
