#pragma once
// The project list card's rows: the recommended projects from host version 2023.50 on, before that the
// recently changed ones (from 2022.36 on); needs Right::projectRead.

#include <memory>
#include <string>
#include <vector>

#include "vidarivoz/dashboard/dashboard_blocs/dashboard_project_widget_event.h"
#include "vidarivoz/dashboard/dashboard_blocs/dashboard_project_widget_state.h"
#include "vidarivoz/dashboard/dashboard_blocs/recent_records_widget_bloc.h"

namespace vidarivoz {

struct DashboardProjectWidgetTraits {
  using Event = DashboardProjectWidgetEvent;
  using Fetch = GetRecentProjects;
  using Reset = ResetProjectWidget;
  using State = DashboardProjectWidgetState;
  using Record = pelmor_connection::SearchModelProject;
  static constexpr pelmor_connection::Right right = pelmor_connection::Right::projectRead;

  static State makeState(std::vector<Record> rows, ERecentRecordsRequestStatus status);
  static QCoro::Task<std::vector<Record>> recommended(IRecentRecordsService& service, std::string company);
  static QCoro::Task<std::vector<Record>> recent(IRecentRecordsService& service, std::string company);
};

class DashboardProjectWidgetBloc : public RecentRecordsWidgetBloc<DashboardProjectWidgetTraits> {
 public:
  // Sends the first GetRecentProjects(5).
  DashboardProjectWidgetBloc(std::shared_ptr<IRecentRecordsService> service,
                             std::shared_ptr<DashboardBloc> dashboardBloc);
};

}  // namespace vidarivoz
