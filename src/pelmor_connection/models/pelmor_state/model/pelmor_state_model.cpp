/*
 * Provides the out-of-line record definitions for PelmorStateModel through WD_APP_RECORD_DEFINE.
 */
#include "pelmor_connection/models/pelmor_state/model/pelmor_state_model.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(PelmorStateModel)

}  // namespace pelmor_connection
