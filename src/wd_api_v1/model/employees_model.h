/*
 * Carries a list of employees plus count and totalCount. The field table binds the list and marks
 * both counters as required.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/employee_model.h"

namespace wd_api_v1 {

struct EmployeesModel {
  std::vector<EmployeeModel> employees;
  // Zero by default and not recomputed from employees.size().
  int64_t count = 0;
  int64_t totalCount = 0;

  static constexpr std::string_view className = "EmployeesModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::list("employees", &EmployeesModel::employees),
        fm::required("count", &EmployeesModel::count),
        fm::required("totalCount", &EmployeesModel::totalCount)};
  }

  WD_MODEL_OPERATIONS(EmployeesModel)
};

}  // namespace wd_api_v1
