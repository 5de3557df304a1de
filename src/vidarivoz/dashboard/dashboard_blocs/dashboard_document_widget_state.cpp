/*
 * Builds the document card's states. copyWith copies the current fields, lets each Changes entry
 * apply itself, and returns a new state, leaving this one untouched.
 */
#include "vidarivoz/dashboard/dashboard_blocs/dashboard_document_widget_state.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace vidarivoz {

WD_APP_RECORD_DEFINE(DashboardDocumentWidgetState)

DashboardDocumentWidgetState DashboardDocumentWidgetState::initial() {
  // documentsModelList is left out, so it starts as std::nullopt.
  return DashboardDocumentWidgetState(
      {.eRecentRecordsRequestStatus = ERecentRecordsRequestStatus::eRequestOK});
}

DashboardDocumentWidgetState DashboardDocumentWidgetState::copyWith(Changes changes) const {
  Fields fields = _fields;
  changes.documentsModelList.applyTo(fields.documentsModelList);
  changes.eRecentRecordsRequestStatus.applyTo(fields.eRecentRecordsRequestStatus);
  return DashboardDocumentWidgetState(std::move(fields));
}

}  // namespace vidarivoz
