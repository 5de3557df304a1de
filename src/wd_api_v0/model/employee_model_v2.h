/*
 * Describes one employee by key, name, group and avatar, all optional strings with keys equal to
 * their member names. It is the element type of EmployeesModelV2 and drops the recordType member
 * found in EmployeeModel.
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

struct EmployeeModelV2 {
  std::optional<std::string> key;
  std::optional<std::string> name;
  std::optional<std::string> group;
  std::optional<std::string> avatar;

  static constexpr std::string_view className = "EmployeeModelV2";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("key", &EmployeeModelV2::key), fm::optional("name", &EmployeeModelV2::name),
        fm::optional("group", &EmployeeModelV2::group), fm::optional("avatar", &EmployeeModelV2::avatar)};
  }

  WD_MODEL_OPERATIONS(EmployeeModelV2)
};

}  // namespace wd_api_v0
