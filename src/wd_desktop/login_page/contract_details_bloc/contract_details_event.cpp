/*
 * Gives GetContractDetails the text used when the event is printed.
 */
#include "wd_desktop/login_page/contract_details_bloc/contract_details_event.h"

#include "foundation/state_holder.h"

namespace wd_desktop {

std::string GetContractDetails::toString() const {
  return foundation::caseText("ContractDetailsEvent", "getContractDetails");
}

}  // namespace wd_desktop
