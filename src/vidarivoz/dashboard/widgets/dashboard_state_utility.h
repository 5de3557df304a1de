#pragma once
// The display rows of the recent-records cards' states.

#include <optional>
#include <vector>

#include "vidarivoz/dashboard/dashboard_blocs/dashboard_address_widget_state.h"
#include "vidarivoz/dashboard/dashboard_blocs/dashboard_document_widget_state.h"
#include "vidarivoz/dashboard/dashboard_blocs/dashboard_project_widget_state.h"
#include "vidarivoz/search/search_display_model.h"

namespace vidarivoz {

// Each gives none while the state's list is not loaded, otherwise the list's rows in order.
class DashboardDocumentWidgetStateUtility {
 public:
  DashboardDocumentWidgetStateUtility() = delete;
  static std::optional<std::vector<SearchDisplayModel>> getSearchDisplayModelList(
      const DashboardDocumentWidgetState& state);
};

class DashboardProjectWidgetStateUtility {
 public:
  DashboardProjectWidgetStateUtility() = delete;
  static std::optional<std::vector<SearchDisplayModel>> getSearchDisplayModelList(
      const DashboardProjectWidgetState& state);
};

class DashboardAddressWidgetStateUtility {
 public:
  DashboardAddressWidgetStateUtility() = delete;
  static std::optional<std::vector<SearchDisplayModel>> getSearchDisplayModelList(
      const DashboardAddressWidgetState& state);
};

}  // namespace vidarivoz
