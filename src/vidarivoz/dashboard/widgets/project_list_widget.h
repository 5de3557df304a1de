#pragma once
// The projects card: the recent or recommended projects; without any, a hint without the refresh button.

#include "vidarivoz/dashboard/dashboard_blocs/dashboard_project_widget_bloc.h"
#include "vidarivoz/dashboard/widgets/dashboard_state_utility.h"
#include "vidarivoz/dashboard/widgets/recent_records_list_widget.h"

namespace vidarivoz {

class ProjectListDashboardWidget
    : public RecentRecordsListWidgetOf<DashboardProjectWidgetBloc, DashboardProjectWidgetState,
                                       DashboardProjectWidgetStateUtility,
                                       &DashboardProjectWidgetState::projectsModelList> {
 public:
  // Asks the service locator for a new DashboardProjectWidgetBloc and closes it when the card goes. Takes
  // over buttons and refreshButton (both may be null).
  ProjectListDashboardWidget(QWidget* buttons, QWidget* refreshButton, OpenRecord onOpen,
                             QWidget* parent = nullptr);
};

}  // namespace vidarivoz
