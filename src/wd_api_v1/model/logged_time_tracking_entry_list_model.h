/*
 * Holds LoggedTimeTrackingEntryModel entries in a vector, with required count and totalCount
 * fields that both start at 0. Its shape matches ItemListModel: a list registered with fm::list
 * followed by two required counters.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/logged_time_tracking_entry_model.h"

namespace wd_api_v1 {

struct LoggedTimeTrackingEntryListModel {
  std::vector<LoggedTimeTrackingEntryModel> loggedTimeTrackingEntries;
  // Neither counter is checked against the vector's size or against the other.
  int64_t count = 0;
  int64_t totalCount = 0;

  static constexpr std::string_view className = "LoggedTimeTrackingEntryListModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::list("loggedTimeTrackingEntries", &LoggedTimeTrackingEntryListModel::loggedTimeTrackingEntries),
        fm::required("count", &LoggedTimeTrackingEntryListModel::count),
        fm::required("totalCount", &LoggedTimeTrackingEntryListModel::totalCount)};
  }

  WD_MODEL_OPERATIONS(LoggedTimeTrackingEntryListModel)
};

}  // namespace wd_api_v1
