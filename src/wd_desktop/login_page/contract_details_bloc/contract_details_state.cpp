/*
 * Implements ContractDetailsState's record operations, its empty initial state, and copyWith,
 * which builds a new state from a copy of the current fields and applies the changes.
 */
#include "wd_desktop/login_page/contract_details_bloc/contract_details_state.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace wd_desktop {

WD_APP_RECORD_DEFINE(ContractDetailsState)

ContractDetailsState ContractDetailsState::initial() { return ContractDetailsState({}); }

ContractDetailsState ContractDetailsState::copyWith(Changes changes) const {
  Fields fields = _fields;
  changes.contractDetailsModel.applyTo(fields.contractDetailsModel);
  return ContractDetailsState(std::move(fields));
}

}  // namespace wd_desktop
