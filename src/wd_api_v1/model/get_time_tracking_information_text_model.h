/*
 * Wraps one optional description string as a model with its own className and a one-entry
 * fieldTable. That lets it nest inside other models, as it does in LoggedTimeTrackingEntryModel's
 * informationText.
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

struct GetTimeTrackingInformationTextModel {
  std::optional<std::string> description;

  static constexpr std::string_view className = "GetTimeTrackingInformationTextModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("description", &GetTimeTrackingInformationTextModel::description)};
  }

  WD_MODEL_OPERATIONS(GetTimeTrackingInformationTextModel)
};

}  // namespace wd_api_v1
