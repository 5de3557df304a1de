#pragma once
// The document list card's rows: the recommended documents from host version 2023.50 on, before that the
// recently changed ones (from 2022.36 on); needs Right::documentRead.

#include <memory>
#include <string>
#include <vector>

#include "vidarivoz/dashboard/dashboard_blocs/dashboard_document_widget_event.h"
#include "vidarivoz/dashboard/dashboard_blocs/dashboard_document_widget_state.h"
#include "vidarivoz/dashboard/dashboard_blocs/recent_records_widget_bloc.h"

namespace vidarivoz {

struct DashboardDocumentWidgetTraits {
  using Event = DashboardDocumentWidgetEvent;
  using Fetch = GetRecentDocuments;
  using Reset = ResetDocumentWidget;
  using State = DashboardDocumentWidgetState;
  using Record = pelmor_connection::SearchModelDocument;
  static constexpr pelmor_connection::Right right = pelmor_connection::Right::documentRead;

  static State makeState(std::vector<Record> rows, ERecentRecordsRequestStatus status);
  static QCoro::Task<std::vector<Record>> recommended(IRecentRecordsService& service, std::string company);
  static QCoro::Task<std::vector<Record>> recent(IRecentRecordsService& service, std::string company);
};

class DashboardDocumentWidgetBloc : public RecentRecordsWidgetBloc<DashboardDocumentWidgetTraits> {
 public:
  // Sends the first GetRecentDocuments(5).
  DashboardDocumentWidgetBloc(std::shared_ptr<IRecentRecordsService> service,
                              std::shared_ptr<DashboardBloc> dashboardBloc);
};

}  // namespace vidarivoz
