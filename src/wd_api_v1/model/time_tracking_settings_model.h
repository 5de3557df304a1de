/*
 * Groups the time tracking settings into two lists, timeTrackingCategories of
 * TimeTrackingCategoryArrayModel and informationTexts of InformationTextArrayModel, matching the
 * timeTrackingSettingsModel schema. Both members are plain vectors registered with fm::list rather
 * than optionals, so an empty list stands where the optional models would hold no value.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/information_text_array_model.h"
#include "wd_api_v1/model/time_tracking_category_array_model.h"

namespace wd_api_v1 {

struct TimeTrackingSettingsModel {
  std::vector<TimeTrackingCategoryArrayModel> timeTrackingCategories;
  std::vector<InformationTextArrayModel> informationTexts;

  static constexpr std::string_view className = "TimeTrackingSettingsModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::list("timeTrackingCategories", &TimeTrackingSettingsModel::timeTrackingCategories),
        fm::list("informationTexts", &TimeTrackingSettingsModel::informationTexts)};
  }

  WD_MODEL_OPERATIONS(TimeTrackingSettingsModel)
};

}  // namespace wd_api_v1
