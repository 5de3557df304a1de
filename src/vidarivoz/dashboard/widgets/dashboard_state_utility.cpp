/*
 * Turns the loaded list of each recent-records card state into display rows. The three public
 * methods differ only in which list they pass to one shared template. The template converts the
 * records to search values, then turns each value into a display row, keeping their order.
 */
#include "vidarivoz/dashboard/widgets/dashboard_state_utility.h"

#include "vidarivoz/search/display_search_result.h"
#include "vidarivoz/search/model_list_to_search_model_value_converter.h"

namespace vidarivoz {

namespace {

template <class Record>
std::optional<std::vector<SearchDisplayModel>> displayRows(const std::optional<std::vector<Record>>& list) {
  const auto values = ModelListToSearchModelValueConverter::getConvertedList(list);
  // A list that isn't loaded stays none, and is not turned into an empty vector, so the card keeps
  // its loading state instead of showing the empty hint.
  if (!values) return std::nullopt;
  std::vector<SearchDisplayModel> rows;
  rows.reserve(values->size());
  for (const auto& value : *values)
    rows.push_back(DisplaySearchResult::getDisplayModelFromSearchResult(value));
  return rows;
}

}  // namespace

std::optional<std::vector<SearchDisplayModel>> DashboardDocumentWidgetStateUtility::getSearchDisplayModelList(
    const DashboardDocumentWidgetState& state) {
  return displayRows(state.documentsModelList());
}

std::optional<std::vector<SearchDisplayModel>> DashboardProjectWidgetStateUtility::getSearchDisplayModelList(
    const DashboardProjectWidgetState& state) {
  return displayRows(state.projectsModelList());
}

std::optional<std::vector<SearchDisplayModel>> DashboardAddressWidgetStateUtility::getSearchDisplayModelList(
    const DashboardAddressWidgetState& state) {
  return displayRows(state.addressesModelList());
}

}  // namespace vidarivoz
