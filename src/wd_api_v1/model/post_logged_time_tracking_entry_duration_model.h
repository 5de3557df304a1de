/*
 * Post body for a time entry given as a length. Entry type, employeeKey, date, duration and
 * category are required, while projectKey and information text are optional. Unlike the range
 * model it has no startTime, endTime or pauseDuration.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/logged_time_tracking_entry_type_model.h"
#include "wd_api_v1/model/post_time_tracking_category_model.h"
#include "wd_api_v1/model/post_time_tracking_information_text_model.h"

namespace wd_api_v1 {

struct PostLoggedTimeTrackingEntryDurationModel {
  // Defaults to range, enumerator 0, which is the same default as in the range model.
  LoggedTimeTrackingEntryTypeModel loggedTimeTrackingEntryType{};
  std::optional<std::string> projectKey;
  std::string employeeKey;
  foundation::DateTime date;
  // Starts at 0 and is a double, so fractional durations are kept. This type does not fix a unit.
  double duration = 0;
  // Required and held by value, unlike informationText, which is optional.
  PostTimeTrackingCategoryModel timeTrackingCategory;
  std::optional<PostTimeTrackingInformationTextModel> informationText;

  static constexpr std::string_view className = "PostLoggedTimeTrackingEntryDurationModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::required("loggedTimeTrackingEntryType", &PostLoggedTimeTrackingEntryDurationModel::loggedTimeTrackingEntryType),
        fm::optional("projectKey", &PostLoggedTimeTrackingEntryDurationModel::projectKey),
        fm::required("employeeKey", &PostLoggedTimeTrackingEntryDurationModel::employeeKey),
        fm::required("date", &PostLoggedTimeTrackingEntryDurationModel::date).asDate(),
        fm::required("duration", &PostLoggedTimeTrackingEntryDurationModel::duration),
        fm::required("timeTrackingCategory", &PostLoggedTimeTrackingEntryDurationModel::timeTrackingCategory),
        fm::optional("informationText", &PostLoggedTimeTrackingEntryDurationModel::informationText)};
  }

  WD_MODEL_OPERATIONS(PostLoggedTimeTrackingEntryDurationModel)
};

}  // namespace wd_api_v1
