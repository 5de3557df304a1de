/*
 * Reports a state made of a required active user count, a required backup status from a four-value
 * enum, and an optional last backup time.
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

// The declared order fixes the underlying values 0 to 3, so neverCreated is 0 and becomes the
// default below.
enum class PelmorStateModelBackupStatusEnum { neverCreated, upToDate, outdated, overdue };

constexpr auto enumTable(PelmorStateModelBackupStatusEnum) {
  using E = PelmorStateModelBackupStatusEnum;
  // The 4 must equal the number of pairs. A new status needs both a pair and a higher count.
  return foundation::model::EnumTable<E, 4>{"PelmorStateModelBackupStatusEnum", {{
      {E::neverCreated, "neverCreated"},
      {E::upToDate, "upToDate"},
      {E::outdated, "outdated"},
      {E::overdue, "overdue"},
  }}};
}

using PelmorStateModelBackupStatusEnumTypeTransformer = foundation::model::EnumTypeTransformer<PelmorStateModelBackupStatusEnum>;

struct PelmorStateModel {
  int64_t activeUsers = 0;
  // Braced initialization gives value 0, which is neverCreated.
  PelmorStateModelBackupStatusEnum backupStatus{};
  std::optional<foundation::DateTime> lastBackupDateTime;

  static constexpr std::string_view className = "PelmorStateModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::required("activeUsers", &PelmorStateModel::activeUsers),
        fm::required("backupStatus", &PelmorStateModel::backupStatus),
        fm::optional("lastBackupDateTime", &PelmorStateModel::lastBackupDateTime)};
  }

  WD_MODEL_OPERATIONS(PelmorStateModel)
};

}  // namespace wd_api_v1
