/*
 * Holds the working time summary report: four optional double figures and an optional last update
 * date. Each sits under the JSON key of its member name, as in the workingTimeSummaryReportModel
 * schema, which marks nothing as required.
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

struct WorkingTimeSummaryReportModel {
  std::optional<double> evaluatedBudget;
  std::optional<double> usedBudget;
  std::optional<double> productiveHoursUsed;
  std::optional<double> unproductiveHoursUsed;
  // Registered with asDate() in fieldTable, matching format date in the schema, although the
  // member type is DateTime, as with date in ServicedObjectModelMeasurement.
  std::optional<foundation::DateTime> lastUpdatedDate;

  static constexpr std::string_view className = "WorkingTimeSummaryReportModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("evaluatedBudget", &WorkingTimeSummaryReportModel::evaluatedBudget),
        fm::optional("usedBudget", &WorkingTimeSummaryReportModel::usedBudget),
        fm::optional("productiveHoursUsed", &WorkingTimeSummaryReportModel::productiveHoursUsed),
        fm::optional("unproductiveHoursUsed", &WorkingTimeSummaryReportModel::unproductiveHoursUsed),
        fm::optional("lastUpdatedDate", &WorkingTimeSummaryReportModel::lastUpdatedDate).asDate()};
  }

  WD_MODEL_OPERATIONS(WorkingTimeSummaryReportModel)
};

}  // namespace wd_api_v1
