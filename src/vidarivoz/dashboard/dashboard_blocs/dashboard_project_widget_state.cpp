/*
 * Builds the project card's states. copyWith copies the current fields, lets each Changes entry
 * apply itself, and returns a new state, leaving this one untouched.
 */
#include "vidarivoz/dashboard/dashboard_blocs/dashboard_project_widget_state.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace vidarivoz {

WD_APP_RECORD_DEFINE(DashboardProjectWidgetState)

DashboardProjectWidgetState DashboardProjectWidgetState::initial() {
  // projectsModelList is left out, so it starts as std::nullopt.
  return DashboardProjectWidgetState(
      {.eRecentRecordsRequestStatus = ERecentRecordsRequestStatus::eRequestOK});
}

DashboardProjectWidgetState DashboardProjectWidgetState::copyWith(Changes changes) const {
  Fields fields = _fields;
  changes.projectsModelList.applyTo(fields.projectsModelList);
  changes.eRecentRecordsRequestStatus.applyTo(fields.eRecentRecordsRequestStatus);
  return DashboardProjectWidgetState(std::move(fields));
}

}  // namespace vidarivoz
