#pragma once
// The dashboard's layout, fitter scope and refresh pulse; persisted by DashboardBloc.

#include <vector>

#include "pelmor_connection/models/app_record.h"
#include "vidarivoz/dashboard/dashboard_widget_definitions.h"

namespace vidarivoz {

class DashboardState {
 public:
  struct Fields {
    foundation::Required<std::vector<DashboardWidgetType>> visibleWidgetsReorderingList;
    foundation::Required<std::vector<DashboardWidgetType>> visibleDashboardWidgetList;
    foundation::Required<std::vector<DashboardWidgetType>> hiddenDashboardWidgetList;
    foundation::Required<DashboardFitter> dashboardFitter;
    foundation::Required<bool> refreshCalled;  // true only in the first state of a refresh pulse

    static constexpr std::string_view className = "DashboardState";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::required("visibleWidgetsReorderingList", &Fields::visibleWidgetsReorderingList),
                        fm::required("visibleDashboardWidgetList", &Fields::visibleDashboardWidgetList),
                        fm::required("hiddenDashboardWidgetList", &Fields::hiddenDashboardWidgetList),
                        fm::required("dashboardFitter", &Fields::dashboardFitter),
                        fm::required("refreshCalled", &Fields::refreshCalled)};
    }
  };

  struct Changes {
    foundation::Given<std::vector<DashboardWidgetType>> visibleWidgetsReorderingList;
    foundation::Given<std::vector<DashboardWidgetType>> visibleDashboardWidgetList;
    foundation::Given<std::vector<DashboardWidgetType>> hiddenDashboardWidgetList;
    foundation::Given<DashboardFitter> dashboardFitter;
    foundation::Given<bool> refreshCalled;
  };

  explicit DashboardState(Fields fields) : _fields(std::move(fields)) {}
  // Nothing being reordered, the kept types visible, nothing hidden, fitter myself, no pulse.
  static DashboardState initial();

  const std::vector<DashboardWidgetType>& visibleWidgetsReorderingList() const {
    return *_fields.visibleWidgetsReorderingList;
  }
  const std::vector<DashboardWidgetType>& visibleDashboardWidgetList() const {
    return *_fields.visibleDashboardWidgetList;
  }
  const std::vector<DashboardWidgetType>& hiddenDashboardWidgetList() const {
    return *_fields.hiddenDashboardWidgetList;
  }
  DashboardFitter dashboardFitter() const { return *_fields.dashboardFitter; }
  bool refreshCalled() const { return *_fields.refreshCalled; }

  DashboardState copyWith(Changes changes) const;

  WD_APP_RECORD_OPERATIONS(DashboardState)
  // Throws when a key is missing, of the wrong type or names no value.
  WD_APP_RECORD_READER(DashboardState)

 private:
  Fields _fields;
};

}  // namespace vidarivoz
