/*
 * Restores the dashboard layout from the store, registers the two event handlers, then completes
 * the restored layout and sets the fitter from the report-read right.
 */
#include "vidarivoz/dashboard/dashboard_bloc.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "vidarivoz/dashboard/dashboard_support.h"

namespace vidarivoz {

namespace {
bool containsType(const std::vector<DashboardWidgetType>& list, DashboardWidgetType type) {
  return std::find(list.begin(), list.end(), type) != list.end();
}
bool isKept(DashboardWidgetType type) {
  return std::find(keptDashboardWidgetTypes.begin(), keptDashboardWidgetTypes.end(), type) !=
         keptDashboardWidgetTypes.end();
}
}  // namespace

DashboardBloc::DashboardBloc(std::shared_ptr<foundation::StateStore> store, ReportReadCheck canReadReports)
    : Bloc(DashboardState::initial()) {
  // Must come before _initBloc, which reads the restored state().
  hydrate(std::move(store), std::string(storageKey), &DashboardBloc::toJson, &DashboardBloc::fromJson);
  on<RefreshDashboard>(&DashboardBloc::_onRefreshDashboard);
  on<SetDashboardState>(&DashboardBloc::_onSetDashboardState);
  // An empty check is replaced by one that asks the dashboard scope for Right::reportRead.
  _initBloc(canReadReports ? canReadReports : ReportReadCheck([] {
    return dashboardCheckScope(pelmor_connection::Right::reportRead);
  }));
}

foundation::Json DashboardBloc::toJson(const DashboardState& state) { return state.toJson(); }

DashboardState DashboardBloc::fromJson(const foundation::Json& record) {
  return DashboardState::fromJson(record);
}

// Example with kept types {A, B, C}, restored visible {B, X} and hidden {C}: A is missing from
// both lists and is appended, giving {B, X, A} and grew true; X is not kept and is dropped, giving
// visible {B, A}; hidden stays {C}.
void DashboardBloc::_initBloc(const ReportReadCheck& canReadReports) {
  const DashboardState& restored = state();
  std::vector<DashboardWidgetType> visible = restored.visibleDashboardWidgetList();
  std::vector<DashboardWidgetType> hidden = restored.hiddenDashboardWidgetList();
  bool grew = false;
  for (DashboardWidgetType type : keptDashboardWidgetTypes) {
    if (!containsType(visible, type) && !containsType(hidden, type)) {
      visible.push_back(type);
      grew = true;
    }
  }
  std::erase_if(visible, [](DashboardWidgetType type) { return !isKept(type); });
  std::erase_if(hidden, [](DashboardWidgetType type) { return !isKept(type); });
  bool reportRead = false;
  try {
    // A failing check goes to onError and counts as no right, which gives DashboardFitter::myself.
    reportRead = canReadReports();
  } catch (const std::exception& error) {
    onError(error);
  }
  // The reordering list is set to the completed visible list as well.
  add(SetDashboardState{restored.copyWith(
      {.visibleWidgetsReorderingList = visible,
       .visibleDashboardWidgetList = visible,
       .hiddenDashboardWidgetList = hidden,
       .dashboardFitter = reportRead ? DashboardFitter::everyone : DashboardFitter::myself})});
  // Added after SetDashboardState, and only when kept types were appended.
  if (grew) add(RefreshDashboard{});
}

// Two emits make a pulse: listeners see refreshCalled true once, and the state then rests with it
// false.
void DashboardBloc::_onRefreshDashboard(RefreshDashboard) {
  emit(state().copyWith({.refreshCalled = true}));
  emit(state().copyWith({.refreshCalled = false}));
}

void DashboardBloc::_onSetDashboardState(SetDashboardState event) { emit(std::move(event.dashboardState)); }

}  // namespace vidarivoz
