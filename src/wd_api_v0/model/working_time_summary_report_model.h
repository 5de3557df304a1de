/*
 * Mirrors the workingTimeSummaryReportModel schema with four numbers kept as
 * foundation::ParsedNumber and lastUpdatedDate marked asDate, which matches the schema's date
 * format. Every field is optional, so an empty report is valid and each value must be checked
 * before use. V0Rules narrows only required ParsedNumber fields to JSON numbers, so these four
 * take whatever the shared rules accept.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "foundation/parsed_number.h"

namespace wd_api_v0 {

struct WorkingTimeSummaryReportModel {
  std::optional<foundation::ParsedNumber> evaluatedBudget;
  std::optional<foundation::ParsedNumber> usedBudget;
  std::optional<foundation::ParsedNumber> productiveHoursUsed;
  std::optional<foundation::ParsedNumber> unproductiveHoursUsed;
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

}  // namespace wd_api_v0
