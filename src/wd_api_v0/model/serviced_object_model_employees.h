/*
 * Declares one employee entry of ServicedObjectModel::employees. It holds an optional key and
 * name, listed in the field table under the same names.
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

struct ServicedObjectModelEmployees {
  // Optional like ServicedObjectModel::key, so an entry may carry a name without a key.
  std::optional<std::string> key;
  std::optional<std::string> name;

  static constexpr std::string_view className = "ServicedObjectModelEmployees";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("key", &ServicedObjectModelEmployees::key),
                      fm::optional("name", &ServicedObjectModelEmployees::name)};
  }

  WD_MODEL_OPERATIONS(ServicedObjectModelEmployees)
};

}  // namespace wd_api_v0
