/*
 * Builds dashboard states: the start layout and changed copies. copyWith copies the fields, lets
 * each given change apply itself, and returns a new state.
 */
#include "vidarivoz/dashboard/dashboard_state.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace vidarivoz {

WD_APP_RECORD_DEFINE(DashboardState)
WD_APP_RECORD_DEFINE_READER(DashboardState)

DashboardState DashboardState::initial() {
  // refreshCalled starts false, so a state that was never a refresh pulse does not make the card
  // holders reset and fetch. The visible list is a copy of keptDashboardWidgetTypes in the same
  // order.
  return DashboardState({.visibleWidgetsReorderingList = std::vector<DashboardWidgetType>{},
                         .visibleDashboardWidgetList = std::vector<DashboardWidgetType>(
                             keptDashboardWidgetTypes.begin(), keptDashboardWidgetTypes.end()),
                         .hiddenDashboardWidgetList = std::vector<DashboardWidgetType>{},
                         .dashboardFitter = DashboardFitter::myself,
                         .refreshCalled = false});
}

DashboardState DashboardState::copyWith(Changes changes) const {
  Fields fields = _fields;
  changes.visibleWidgetsReorderingList.applyTo(fields.visibleWidgetsReorderingList);
  changes.visibleDashboardWidgetList.applyTo(fields.visibleDashboardWidgetList);
  changes.hiddenDashboardWidgetList.applyTo(fields.hiddenDashboardWidgetList);
  changes.dashboardFitter.applyTo(fields.dashboardFitter);
  changes.refreshCalled.applyTo(fields.refreshCalled);
  return DashboardState(std::move(fields));
}

}  // namespace vidarivoz
