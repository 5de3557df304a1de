/*
 * Holds an address name and a priority, both optional text. fieldTable maps each key, spelled like
 * its member, and WD_MODEL_OPERATIONS is expanded with the struct's name.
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

struct AddressForReportModel {
  std::optional<std::string> addressName;
  std::optional<std::string> priority;

  static constexpr std::string_view className = "AddressForReportModel";
  // Priority is read as text, not as a number.
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("addressName", &AddressForReportModel::addressName),
                      fm::optional("priority", &AddressForReportModel::priority)};
  }

  WD_MODEL_OPERATIONS(AddressForReportModel)
};

}  // namespace wd_api_v0
