/*
 * Declares the record type for one project search result. It has five optional members, a class
 * name constant and a field table that pairs each member with a quoted name and marks startDate
 * with asDate, and it ends with the shared WD_MODEL_OPERATIONS expansion.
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

struct SearchProjectModel {
  std::optional<std::string> key;
  std::optional<std::string> recordType;
  std::optional<foundation::DateTime> startDate;
  std::optional<std::string> regard;
  std::optional<std::string> addressName;

  static constexpr std::string_view className = "SearchProjectModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    // Every entry is optional, so a default-built object holds no values at all.
    return std::tuple{fm::optional("key", &SearchProjectModel::key),
                      fm::optional("recordType", &SearchProjectModel::recordType),
                      fm::optional("startDate", &SearchProjectModel::startDate).asDate(),
                      fm::optional("regard", &SearchProjectModel::regard),
                      fm::optional("addressName", &SearchProjectModel::addressName)};
  }

  WD_MODEL_OPERATIONS(SearchProjectModel)
};

}  // namespace wd_api_v0
