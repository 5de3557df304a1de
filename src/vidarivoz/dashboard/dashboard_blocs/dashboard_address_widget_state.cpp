/*
 * Builds the address card's states. copyWith copies the current fields, lets each Changes entry
 * apply itself, and returns a new state, leaving this one untouched.
 */
#include "vidarivoz/dashboard/dashboard_blocs/dashboard_address_widget_state.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace vidarivoz {

WD_APP_RECORD_DEFINE(DashboardAddressWidgetState)

DashboardAddressWidgetState DashboardAddressWidgetState::initial() {
  // addressesModelList is left out, so it starts as std::nullopt.
  return DashboardAddressWidgetState(
      {.eRecentRecordsRequestStatus = ERecentRecordsRequestStatus::eRequestOK});
}

DashboardAddressWidgetState DashboardAddressWidgetState::copyWith(Changes changes) const {
  Fields fields = _fields;
  changes.addressesModelList.applyTo(fields.addressesModelList);
  changes.eRecentRecordsRequestStatus.applyTo(fields.eRecentRecordsRequestStatus);
  return DashboardAddressWidgetState(std::move(fields));
}

}  // namespace vidarivoz
