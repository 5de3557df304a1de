/*
 * Defines FirmPickState's record operations, its initial state and copyWith.
 */
#include "vidarivoz/firm_pick/firm_pick_state.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace vidarivoz {

WD_APP_RECORD_DEFINE(FirmPickState)
WD_APP_RECORD_DEFINE_READER(FirmPickState)

FirmPickState FirmPickState::initial() {
  return FirmPickState(
      {.firmData = std::vector<FirmPickModel>{}, .firm = std::string(), .isProcessing = false});
}

// Changes apply to a copy of the fields, so the state it is called on stays as it was.
FirmPickState FirmPickState::copyWith(Changes changes) const {
  Fields fields = _fields;
  changes.firmData.applyTo(fields.firmData);
  changes.firm.applyTo(fields.firm);
  changes.isProcessing.applyTo(fields.isProcessing);
  return FirmPickState(std::move(fields));
}

}  // namespace vidarivoz
