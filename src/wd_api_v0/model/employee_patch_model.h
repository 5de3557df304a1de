/*
 * Carries an optional name and an optional avatar. Since each is a std::optional entered with
 * fm::optional, a value may hold either, both or neither, and it has no key member naming an
 * employee.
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

struct EmployeePatchModel {
  std::optional<std::string> name;
  std::optional<std::string> avatar;

  static constexpr std::string_view className = "EmployeePatchModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("name", &EmployeePatchModel::name),
                      fm::optional("avatar", &EmployeePatchModel::avatar)};
  }

  WD_MODEL_OPERATIONS(EmployeePatchModel)
};

}  // namespace wd_api_v0
