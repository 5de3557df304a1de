/*
 * Pairs an optional string index with an optional InformationTextModel, the same index-plus-value
 * shape used for form images. Both members are optional, so either one may be missing.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/information_text_model.h"

namespace wd_api_v1 {

struct InformationTextArrayModel {
  std::optional<std::string> index;
  std::optional<InformationTextModel> informationText;

  static constexpr std::string_view className = "InformationTextArrayModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("index", &InformationTextArrayModel::index),
        fm::optional("informationText", &InformationTextArrayModel::informationText)};
  }

  WD_MODEL_OPERATIONS(InformationTextArrayModel)
};

}  // namespace wd_api_v1
