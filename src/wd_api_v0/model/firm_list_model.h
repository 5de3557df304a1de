/*
 * Holds a page of FirmModel records with count and totalCount, the same shape as
 * DocumentListModelV2 and EmployeesModelV2. The firms vector uses fm::list, and the counters are
 * required int64_t values that default to zero.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/firm_model.h"

namespace wd_api_v0 {

struct FirmListModel {
  std::vector<FirmModel> firms;
  int64_t count = 0;
  int64_t totalCount = 0;

  static constexpr std::string_view className = "FirmListModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::list("firms", &FirmListModel::firms), fm::required("count", &FirmListModel::count),
                      fm::required("totalCount", &FirmListModel::totalCount)};
  }

  WD_MODEL_OPERATIONS(FirmListModel)
};

}  // namespace wd_api_v0
