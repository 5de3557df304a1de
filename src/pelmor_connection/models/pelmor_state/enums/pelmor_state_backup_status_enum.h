#pragma once

#include <optional>
#include <string_view>

#include "foundation/model_fields.h"

namespace pelmor_connection {

// Whether a backup of the host suite's database is due.
enum class BackupStatus { neverCreated, upToDate, outdated, overdue };

constexpr auto enumTable(BackupStatus) {
  using E = BackupStatus;
  return foundation::model::EnumTable<E, 4>{"BackupStatus",
                                            {{{E::neverCreated, "neverCreated"},
                                              {E::upToDate, "upToDate"},
                                              {E::outdated, "outdated"},
                                              {E::overdue, "overdue"}}}};
}

class BackupStatusConverter {
 public:
  BackupStatusConverter() = delete;

  // The status whose text equals the given one exactly; nothing for any other text.
  static std::optional<BackupStatus> getBackupStatus(std::string_view text);
};

}  // namespace pelmor_connection
