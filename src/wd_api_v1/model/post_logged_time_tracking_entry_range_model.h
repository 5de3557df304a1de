/*
 * Post body for a time entry given as a span. Entry type, employeeKey, date, startTime and
 * category are required, while projectKey, endTime, pauseDuration and information text are
 * optional. Its members are those of PostLoggedTimeTrackingEntryModel without duration.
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

struct PostLoggedTimeTrackingEntryRangeModel {
  // Defaults to range, enumerator 0 of LoggedTimeTrackingEntryTypeModel.
  LoggedTimeTrackingEntryTypeModel loggedTimeTrackingEntryType{};
  std::optional<std::string> projectKey;
  std::string employeeKey;
  foundation::DateTime date;
  // startTime is required while endTime is optional, so an entry may carry a start with no end.
  double startTime = 0;
  std::optional<double> endTime;
  // This optional double is stored as given. This type does not subtract it from the span.
  std::optional<double> pauseDuration;
  PostTimeTrackingCategoryModel timeTrackingCategory;
  std::optional<PostTimeTrackingInformationTextModel> informationText;

  static constexpr std::string_view className = "PostLoggedTimeTrackingEntryRangeModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::required("loggedTimeTrackingEntryType", &PostLoggedTimeTrackingEntryRangeModel::loggedTimeTrackingEntryType),
        fm::optional("projectKey", &PostLoggedTimeTrackingEntryRangeModel::projectKey),
        fm::required("employeeKey", &PostLoggedTimeTrackingEntryRangeModel::employeeKey),
        fm::required("date", &PostLoggedTimeTrackingEntryRangeModel::date).asDate(),
        fm::required("startTime", &PostLoggedTimeTrackingEntryRangeModel::startTime),
        fm::optional("endTime", &PostLoggedTimeTrackingEntryRangeModel::endTime),
        fm::optional("pauseDuration", &PostLoggedTimeTrackingEntryRangeModel::pauseDuration),
        fm::required("timeTrackingCategory", &PostLoggedTimeTrackingEntryRangeModel::timeTrackingCategory),
        fm::optional("informationText", &PostLoggedTimeTrackingEntryRangeModel::informationText)};
  }

  WD_MODEL_OPERATIONS(PostLoggedTimeTrackingEntryRangeModel)
};

}  // namespace wd_api_v1
