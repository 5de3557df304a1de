/*
 * Defines the record operations of PelmorState and its copy, which hands the given changes to the
 * copied fields.
 */
#include "wd_desktop/login_page/pelmor_state_bloc/pelmor_state.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace wd_desktop {

WD_APP_RECORD_DEFINE(PelmorState)

PelmorState PelmorState::initial() { return PelmorState({}); }

// Copies all fields first, so members that Changes does not touch carry over unchanged.
PelmorState PelmorState::copyWith(Changes changes) const {
  Fields fields = _fields;
  changes.pelmorStateModel.applyTo(fields.pelmorStateModel);
  return PelmorState(std::move(fields));
}

}  // namespace wd_desktop
