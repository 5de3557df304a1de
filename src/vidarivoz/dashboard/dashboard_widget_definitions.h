/*
 * Names the element types a home-page dashboard can hold and the two fitter choices. Each enum has
 * an enumTable overload that pairs every enumerator with its name string under the type's name,
 * for the foundation::model helpers. keptDashboardWidgetTypes lists 8 of the 10 widget types,
 * which fixes both the types a layout may hold and their initial order. A widget type added to the
 * enum needs an entry in its table. It also needs a place in the kept array if layouts may hold
 * it.
 */
#pragma once
// The element types of the home page's dashboard and the fitter scope.

#include <array>

#include "foundation/model_fields.h"

namespace vidarivoz {

enum class DashboardWidgetType {
  serviceDocumentList,
  chosenServiceDocument,
  calendar,
  serviceDocumentSummary,
  lastAddedAttachments,
  projectsList,
  invoiceSummary,
  employeeTimeSummary,
  documentsList,
  addressList,
};

// The count 10 must equal the number of entries; adding a type means adding its pair and raising
// the count, or the table no longer lists every enumerator.
constexpr auto enumTable(DashboardWidgetType) {
  using T = DashboardWidgetType;
  return foundation::model::EnumTable<T, 10>{"DashboardWidgetType",
                                             {{{T::serviceDocumentList, "serviceDocumentList"},
                                               {T::chosenServiceDocument, "chosenServiceDocument"},
                                               {T::calendar, "calendar"},
                                               {T::serviceDocumentSummary, "serviceDocumentSummary"},
                                               {T::lastAddedAttachments, "lastAddedAttachments"},
                                               {T::projectsList, "projectsList"},
                                               {T::invoiceSummary, "invoiceSummary"},
                                               {T::employeeTimeSummary, "employeeTimeSummary"},
                                               {T::documentsList, "documentsList"},
                                               {T::addressList, "addressList"}}}};
}

// The types a layout may hold, in the initial display order; calendar and lastAddedAttachments are not kept.
inline constexpr std::array<DashboardWidgetType, 8> keptDashboardWidgetTypes{
    DashboardWidgetType::serviceDocumentList,
    DashboardWidgetType::chosenServiceDocument,
    DashboardWidgetType::serviceDocumentSummary,
    DashboardWidgetType::documentsList,
    DashboardWidgetType::addressList,
    DashboardWidgetType::invoiceSummary,
    DashboardWidgetType::employeeTimeSummary,
    DashboardWidgetType::projectsList};

enum class DashboardFitter { myself, everyone };

// The same pattern with two entries; the count must grow with the enum.
constexpr auto enumTable(DashboardFitter) {
  return foundation::model::EnumTable<DashboardFitter, 2>{
      "DashboardFitter", {{{DashboardFitter::myself, "myself"}, {DashboardFitter::everyone, "everyone"}}}};
}

}  // namespace vidarivoz
