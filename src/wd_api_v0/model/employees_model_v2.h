/*
 * Holds a page of EmployeeModelV2 records with count and totalCount. The vector uses fm::list, and
 * both counters are required and default to zero. The counters are stored separately, and nothing
 * here checks count against employees.size().
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/employee_model_v2.h"

namespace wd_api_v0 {

struct EmployeesModelV2 {
  std::vector<EmployeeModelV2> employees;
  int64_t count = 0;
  int64_t totalCount = 0;

  static constexpr std::string_view className = "EmployeesModelV2";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::list("employees", &EmployeesModelV2::employees),
                      fm::required("count", &EmployeesModelV2::count),
                      fm::required("totalCount", &EmployeesModelV2::totalCount)};
  }

  WD_MODEL_OPERATIONS(EmployeesModelV2)
};

}  // namespace wd_api_v0
