/*
 * Gives the document card's events a readable text form through foundation::caseText: the event
 * family, the case name and, for a fetch, its count.
 */
#include "vidarivoz/dashboard/dashboard_blocs/dashboard_document_widget_event.h"

#include "foundation/state_holder.h"

namespace vidarivoz {

std::string GetRecentDocuments::toString() const {
  return foundation::caseText("DashboardDocumentWidgetEvent", "getRecentDocuments",
                              {{"count", std::to_string(count)}});
}

std::string ResetDocumentWidget::toString() const {
  return foundation::caseText("DashboardDocumentWidgetEvent", "reset");
}

}  // namespace vidarivoz
