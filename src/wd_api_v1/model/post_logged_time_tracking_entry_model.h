/*
 * Post body for a time entry that carries both shapes: the range members startTime, endTime and
 * pauseDuration together with a required duration. Entry type, employeeKey, date and category are
 * also required. Only projectKey, endTime, pauseDuration and informationText are optional.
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

struct PostLoggedTimeTrackingEntryModel {
  // Value-initialized to range, enumerator 0.
  LoggedTimeTrackingEntryTypeModel loggedTimeTrackingEntryType{};
  std::optional<std::string> projectKey;
  std::string employeeKey;
  foundation::DateTime date;
  // Both startTime and duration are required here, whereas the range and duration models each
  // require only one of them.
  double startTime = 0;
  std::optional<double> endTime;
  std::optional<double> pauseDuration;
  PostTimeTrackingCategoryModel timeTrackingCategory;
  std::optional<PostTimeTrackingInformationTextModel> informationText;
  // duration is stored alongside startTime and endTime, and this type does not compute either one
  // from the other.
  double duration = 0;

  static constexpr std::string_view className = "PostLoggedTimeTrackingEntryModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::required("loggedTimeTrackingEntryType", &PostLoggedTimeTrackingEntryModel::loggedTimeTrackingEntryType),
        fm::optional("projectKey", &PostLoggedTimeTrackingEntryModel::projectKey),
        fm::required("employeeKey", &PostLoggedTimeTrackingEntryModel::employeeKey),
        fm::required("date", &PostLoggedTimeTrackingEntryModel::date).asDate(),
        fm::required("startTime", &PostLoggedTimeTrackingEntryModel::startTime),
        fm::optional("endTime", &PostLoggedTimeTrackingEntryModel::endTime),
        fm::optional("pauseDuration", &PostLoggedTimeTrackingEntryModel::pauseDuration),
        fm::required("timeTrackingCategory", &PostLoggedTimeTrackingEntryModel::timeTrackingCategory),
        fm::optional("informationText", &PostLoggedTimeTrackingEntryModel::informationText),
        fm::required("duration", &PostLoggedTimeTrackingEntryModel::duration)};
  }

  WD_MODEL_OPERATIONS(PostLoggedTimeTrackingEntryModel)
};

}  // namespace wd_api_v1
