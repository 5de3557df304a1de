/*
 * Copies v1 server state into the app record. The active-user count and last backup time pass
 * straight through, and the backup status's wire text is turned into a BackupStatus.
 */
#include "pelmor_connection/models/pelmor_state/conversions/pelmor_state_model_v1_extensions.h"

namespace pelmor_connection {

PelmorStateModel ExtendedAppModel::toAppModel(const wd_api_v1::PelmorStateModel& source) {
  return PelmorStateModel({.activeUsers = source.activeUsers,
                           .backupStatus = BackupStatusConverter::getBackupStatus(
                               foundation::model::wireValue(source.backupStatus)),
                           .lastBackupDateTime = source.lastBackupDateTime});
}

}  // namespace pelmor_connection
