/*
 * Describes one employee by key, record type, name, group and avatar, each an optional string
 * entered with fm::optional. EmployeeModelV2 carries the same data under the shorter keys name,
 * group and avatar, and has no recordType.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"

namespace wd_api_v0 {

struct EmployeeModel {
  std::optional<std::string> key;
  std::optional<std::string> recordType;
  std::optional<std::string> employeeName;
  std::optional<std::string> employeeGroup;
  // The avatar is held as an opaque string, and its content is not checked here.
  std::optional<std::string> employeeAvatar;

  static constexpr std::string_view className = "EmployeeModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("key", &EmployeeModel::key),
                      fm::optional("recordType", &EmployeeModel::recordType),
                      fm::optional("employeeName", &EmployeeModel::employeeName),
                      fm::optional("employeeGroup", &EmployeeModel::employeeGroup),
                      fm::optional("employeeAvatar", &EmployeeModel::employeeAvatar)};
  }

  WD_MODEL_OPERATIONS(EmployeeModel)
};

}  // namespace wd_api_v0
