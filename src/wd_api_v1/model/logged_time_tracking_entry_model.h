/*
 * Describes one logged time-tracking entry: its key and type, project and employee keys, start and
 * end times, pause, date, duration, timestamps, and nested category and information-text models.
 * All fifteen members are optional. Three members are other model structs,
 * GetTimeTrackingCategoryModel, GetTimeTrackingInformationTextModel and
 * LoggedTimeTrackingEntryTypeModel, and each nests as a whole object. date is the only DateTime
 * member registered with asDate(); the other three DateTime members are registered without it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/get_time_tracking_category_model.h"
#include "wd_api_v1/model/get_time_tracking_information_text_model.h"
#include "wd_api_v1/model/logged_time_tracking_entry_type_model.h"

namespace wd_api_v1 {

struct LoggedTimeTrackingEntryModel {
  std::optional<std::string> key;
  std::optional<LoggedTimeTrackingEntryTypeModel> loggedTimeTrackingEntryType;
  std::optional<std::string> projectKey;
  // employeeKey and creatorEmployeeKey may hold different keys; nothing here requires them to
  // differ or to match.
  std::optional<std::string> employeeKey;
  std::optional<std::string> creatorEmployeeKey;
  // startTime, endTime, pauseDuration and duration are plain doubles with no unit fixed here.
  // duration is read as sent and is not derived from the other three.
  std::optional<double> startTime;
  std::optional<double> endTime;
  std::optional<double> pauseDuration;
  std::optional<foundation::DateTime> date;
  std::optional<double> duration;
  std::optional<foundation::DateTime> creationDateTime;
  std::optional<GetTimeTrackingCategoryModel> timeTrackingCategory;
  // informationText uses GetTimeTrackingInformationTextModel, which holds only an optional
  // description, so an entry can carry an information text object whose description is empty.
  std::optional<GetTimeTrackingInformationTextModel> informationText;
  std::optional<foundation::DateTime> exportDateTime;
  std::optional<foundation::DateTime> lastChangeDateTime;

  static constexpr std::string_view className = "LoggedTimeTrackingEntryModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("key", &LoggedTimeTrackingEntryModel::key),
        fm::optional("loggedTimeTrackingEntryType", &LoggedTimeTrackingEntryModel::loggedTimeTrackingEntryType),
        fm::optional("projectKey", &LoggedTimeTrackingEntryModel::projectKey),
        fm::optional("employeeKey", &LoggedTimeTrackingEntryModel::employeeKey),
        fm::optional("creatorEmployeeKey", &LoggedTimeTrackingEntryModel::creatorEmployeeKey),
        fm::optional("startTime", &LoggedTimeTrackingEntryModel::startTime),
        fm::optional("endTime", &LoggedTimeTrackingEntryModel::endTime),
        fm::optional("pauseDuration", &LoggedTimeTrackingEntryModel::pauseDuration),
        fm::optional("date", &LoggedTimeTrackingEntryModel::date).asDate(),
        fm::optional("duration", &LoggedTimeTrackingEntryModel::duration),
        fm::optional("creationDateTime", &LoggedTimeTrackingEntryModel::creationDateTime),
        fm::optional("timeTrackingCategory", &LoggedTimeTrackingEntryModel::timeTrackingCategory),
        fm::optional("informationText", &LoggedTimeTrackingEntryModel::informationText),
        fm::optional("exportDateTime", &LoggedTimeTrackingEntryModel::exportDateTime),
        fm::optional("lastChangeDateTime", &LoggedTimeTrackingEntryModel::lastChangeDateTime)};
  }

  WD_MODEL_OPERATIONS(LoggedTimeTrackingEntryModel)
};

}  // namespace wd_api_v1
