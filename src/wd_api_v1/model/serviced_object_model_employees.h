/*
 * Declares the indexed wrapper for one ServicedObjectModelEmployee. It pairs an optional string
 * index with an optional employee, the same index-plus-item shape used by the appointment, history
 * and info-names wrappers.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/serviced_object_model_employee.h"

namespace wd_api_v1 {

struct ServicedObjectModelEmployees {
  std::optional<std::string> index;
  std::optional<ServicedObjectModelEmployee> employee;

  static constexpr std::string_view className = "ServicedObjectModelEmployees";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("index", &ServicedObjectModelEmployees::index),
        fm::optional("employee", &ServicedObjectModelEmployees::employee)};
  }

  WD_MODEL_OPERATIONS(ServicedObjectModelEmployees)
};

}  // namespace wd_api_v1
