/*
 * Carries a list of company records plus count and totalCount. The field table binds companies as
 * a list and both counters as required keys.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/company_model.h"

namespace wd_api_v1 {

struct CompanyListModel {
  std::vector<CompanyModel> companies;
  // Defaults to 0, so a fresh instance is well defined before any input is read.
  int64_t count = 0;
  int64_t totalCount = 0;

  static constexpr std::string_view className = "CompanyListModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::list("companies", &CompanyListModel::companies),
        fm::required("count", &CompanyListModel::count),
        fm::required("totalCount", &CompanyListModel::totalCount)};
  }

  WD_MODEL_OPERATIONS(CompanyListModel)
};

}  // namespace wd_api_v1
