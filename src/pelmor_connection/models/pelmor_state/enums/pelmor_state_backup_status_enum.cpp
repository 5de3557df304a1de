/*
 * Looks up a backup status by its exact text using the generic enum table lookup.
 */
#include "pelmor_connection/models/pelmor_state/enums/pelmor_state_backup_status_enum.h"

namespace pelmor_connection {

std::optional<BackupStatus> BackupStatusConverter::getBackupStatus(std::string_view text) {
  return foundation::model::enumFromText<BackupStatus>(text);
}

}  // namespace pelmor_connection
