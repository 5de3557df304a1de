/*
 * Holds the server state as a record: a required active-user count, plus an optional backup status
 * and an optional last backup time. Fields is both the constructor argument and the field table,
 * marking only activeUsers as required. Accessors return references into the stored Fields.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/pelmor_state/enums/pelmor_state_backup_status_enum.h"

namespace pelmor_connection {

// The current state of the host suite's server.
class PelmorStateModel {
 public:
  struct Fields {
    foundation::Required<int64_t> activeUsers;
    // The v1 conversion leaves this absent when the status text matches no BackupStatus name.
    std::optional<BackupStatus> backupStatus;
    std::optional<foundation::DateTime> lastBackupDateTime;

    static constexpr std::string_view className = "PelmorStateModel";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::required("activeUsers", &Fields::activeUsers),
                        fm::optional("backupStatus", &Fields::backupStatus),
                        fm::optional("lastBackupDateTime", &Fields::lastBackupDateTime)};
    }
  };

  explicit PelmorStateModel(Fields fields) : _fields(std::move(fields)) {}

  // Returns a reference to the int64_t inside Required, with no check of its own.
  const int64_t& activeUsers() const { return *_fields.activeUsers; }
  const std::optional<BackupStatus>& backupStatus() const { return _fields.backupStatus; }
  const std::optional<foundation::DateTime>& lastBackupDateTime() const { return _fields.lastBackupDateTime; }

  WD_APP_RECORD_OPERATIONS(PelmorStateModel)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
