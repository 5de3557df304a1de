/*
 * Carries one required integer code, employeeAction, and two optional texts, rejectReason and
 * note. Each member is mapped by fieldTable to a key spelled like it.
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

struct HandleEmployeeActionModel {
  // This is the only non-optional member, and fieldTable marks it with fm::required. The default
  // of 0 only gives an unfilled object a defined value.
  int64_t employeeAction = 0;
  std::optional<std::string> rejectReason;
  std::optional<std::string> note;

  static constexpr std::string_view className = "HandleEmployeeActionModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::required("employeeAction", &HandleEmployeeActionModel::employeeAction),
                      fm::optional("rejectReason", &HandleEmployeeActionModel::rejectReason),
                      fm::optional("note", &HandleEmployeeActionModel::note)};
  }

  WD_MODEL_OPERATIONS(HandleEmployeeActionModel)
};

}  // namespace wd_api_v0
