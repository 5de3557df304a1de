/*
 * Declares an employee attached to a serviced object, with an optional employeeKey and an optional
 * name. Both are strings, and fieldTable maps them to wire names equal to their member names.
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

struct ServicedObjectModelEmployee {
  std::optional<std::string> employeeKey;
  std::optional<std::string> name;

  static constexpr std::string_view className = "ServicedObjectModelEmployee";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("employeeKey", &ServicedObjectModelEmployee::employeeKey),
        fm::optional("name", &ServicedObjectModelEmployee::name)};
  }

  WD_MODEL_OPERATIONS(ServicedObjectModelEmployee)
};

}  // namespace wd_api_v1
