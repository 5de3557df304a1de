/*
 * Describes one employee by key, name, group and avatar, plus a time-tracking availability flag.
 * All are optional and mapped to same-named JSON keys.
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

struct EmployeeModel {
  std::optional<std::string> key;
  std::optional<std::string> name;
  std::optional<std::string> group;
  std::optional<std::string> avatar;
  // Optional bool, so nullopt means no value was set, which differs from false.
  std::optional<bool> isAvailableForTimeTrackingLogging;

  static constexpr std::string_view className = "EmployeeModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("key", &EmployeeModel::key),
        fm::optional("name", &EmployeeModel::name),
        fm::optional("group", &EmployeeModel::group),
        fm::optional("avatar", &EmployeeModel::avatar),
        fm::optional("isAvailableForTimeTrackingLogging", &EmployeeModel::isAvailableForTimeTrackingLogging)};
  }

  WD_MODEL_OPERATIONS(EmployeeModel)
};

}  // namespace wd_api_v1
