#pragma once
// v1 server state to the app record.

#include "pelmor_connection/models/pelmor_state/model/pelmor_state_model.h"
#include "wd_api_v1/model/pelmor_state_model.h"

namespace pelmor_connection {

namespace ExtendedAppModel {
PelmorStateModel toAppModel(const wd_api_v1::PelmorStateModel& source);
}  // namespace ExtendedAppModel

}  // namespace pelmor_connection
