#pragma once
// The documents card: the recent or recommended documents, a hint beside the refresh button when there are
// none.

#include "vidarivoz/dashboard/dashboard_blocs/dashboard_document_widget_bloc.h"
#include "vidarivoz/dashboard/widgets/dashboard_state_utility.h"
#include "vidarivoz/dashboard/widgets/recent_records_list_widget.h"

namespace vidarivoz {

class DocumentListDashboardWidget
    : public RecentRecordsListWidgetOf<DashboardDocumentWidgetBloc, DashboardDocumentWidgetState,
                                       DashboardDocumentWidgetStateUtility,
                                       &DashboardDocumentWidgetState::documentsModelList> {
 public:
  // Asks the service locator for a new DashboardDocumentWidgetBloc and closes it when the card goes. Takes
  // over buttons and refreshButton (both may be null).
  DocumentListDashboardWidget(QWidget* buttons, QWidget* refreshButton, OpenRecord onOpen,
                              QWidget* parent = nullptr);
};

}  // namespace vidarivoz
