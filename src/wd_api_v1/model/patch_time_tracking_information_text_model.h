/*
 * Patch form of an entry's information text. It holds one optional description, so a
 * default-constructed object has no description at all.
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

struct PatchTimeTrackingInformationTextModel {
  // The post entry models use PostTimeTrackingInformationTextModel instead of this type.
  std::optional<std::string> description;

  static constexpr std::string_view className = "PatchTimeTrackingInformationTextModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("description", &PatchTimeTrackingInformationTextModel::description)};
  }

  WD_MODEL_OPERATIONS(PatchTimeTrackingInformationTextModel)
};

}  // namespace wd_api_v1
