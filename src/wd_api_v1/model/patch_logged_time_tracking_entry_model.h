/*
 * Patch body for a logged time entry. Every member is optional: project, date, start and end time,
 * pause, duration, category and text. Unlike the post models it has no entry type or employeeKey
 * field, and its nested category and text use the patch variants.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/patch_time_tracking_category_model.h"
#include "wd_api_v1/model/patch_time_tracking_information_text_model.h"

namespace wd_api_v1 {

struct PatchLoggedTimeTrackingEntryModel {
  std::optional<std::string> projectKey;
  // The field table marks this member with .asDate(), which sets it apart from the plain double
  // time members.
  std::optional<foundation::DateTime> date;
  // startTime, endTime, pauseDuration and duration are separate optional doubles. This type does
  // not derive any one of them from the others.
  std::optional<double> startTime;
  std::optional<double> endTime;
  std::optional<double> pauseDuration;
  std::optional<double> duration;
  std::optional<PatchTimeTrackingCategoryModel> timeTrackingCategory;
  std::optional<PatchTimeTrackingInformationTextModel> informationText;

  static constexpr std::string_view className = "PatchLoggedTimeTrackingEntryModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("projectKey", &PatchLoggedTimeTrackingEntryModel::projectKey),
        fm::optional("date", &PatchLoggedTimeTrackingEntryModel::date).asDate(),
        fm::optional("startTime", &PatchLoggedTimeTrackingEntryModel::startTime),
        fm::optional("endTime", &PatchLoggedTimeTrackingEntryModel::endTime),
        fm::optional("pauseDuration", &PatchLoggedTimeTrackingEntryModel::pauseDuration),
        fm::optional("duration", &PatchLoggedTimeTrackingEntryModel::duration),
        fm::optional("timeTrackingCategory", &PatchLoggedTimeTrackingEntryModel::timeTrackingCategory),
        fm::optional("informationText", &PatchLoggedTimeTrackingEntryModel::informationText)};
  }

  WD_MODEL_OPERATIONS(PatchLoggedTimeTrackingEntryModel)
};

}  // namespace wd_api_v1
