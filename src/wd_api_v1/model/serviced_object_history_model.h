/*
 * Declares an indexed history record of a serviced object. It pairs an optional string index with
 * an optional ServicedObjectHistoryModelHistoryEntry. Both are listed in fieldTable under their
 * member names, and both start empty.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/serviced_object_history_model_history_entry.h"

namespace wd_api_v1 {

struct ServicedObjectHistoryModel {
  std::optional<std::string> index;
  std::optional<ServicedObjectHistoryModelHistoryEntry> historyEntry;

  static constexpr std::string_view className = "ServicedObjectHistoryModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("index", &ServicedObjectHistoryModel::index),
        fm::optional("historyEntry", &ServicedObjectHistoryModel::historyEntry)};
  }

  WD_MODEL_OPERATIONS(ServicedObjectHistoryModel)
};

}  // namespace wd_api_v1
