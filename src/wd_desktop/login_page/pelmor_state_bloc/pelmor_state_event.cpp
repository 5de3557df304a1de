/*
 * Text forms of the three events: each passes the event type and its case name to caseText, with
 * no fields.
 */
#include "wd_desktop/login_page/pelmor_state_bloc/pelmor_state_event.h"

#include "foundation/state_holder.h"

namespace wd_desktop {

namespace {
// The type name shared by the three text forms.
constexpr std::string_view eventType = "PelmorStateEvent";
}  // namespace

std::string GetActiveUsersCounter::toString() const { return foundation::caseText(eventType, "getActiveUsersCounter"); }
std::string GetBackupStatus::toString() const { return foundation::caseText(eventType, "getBackupStatus"); }
std::string GetLastBackupDateTime::toString() const { return foundation::caseText(eventType, "getLastBackupDateTime"); }

}  // namespace wd_desktop
