/*
 * Declares the response model for a prepared printout. Its one optional string, id, is bound under
 * the key "id".
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"

namespace wd_api_v1 {

struct PreparePrintoutResponseModel {
  // Bound with fm::optional, so it holds nullopt until a value is assigned.
  std::optional<std::string> id;

  static constexpr std::string_view className = "PreparePrintoutResponseModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("id", &PreparePrintoutResponseModel::id)};
  }

  WD_MODEL_OPERATIONS(PreparePrintoutResponseModel)
};

}  // namespace wd_api_v1
