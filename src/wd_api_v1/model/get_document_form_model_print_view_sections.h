/*
 * Forms the top level of a print-view tree: a section holds rows, and each row holds fields. A
 * section is tagged by an optional type, header or footer, and by an optional allocation chosen
 * from four page-related values. Both enums map to their string forms through enumTable. Rows are
 * a plain vector, so a section without rows is simply empty.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/get_document_form_model_print_view_rows.h"

namespace wd_api_v1 {

// Only header and footer exist, so a section-type string outside these two has no entry in the
// table below.
enum class GetDocumentFormModelPrintViewSectionsSectionTypeEnum { header, footer };

constexpr auto enumTable(GetDocumentFormModelPrintViewSectionsSectionTypeEnum) {
  using E = GetDocumentFormModelPrintViewSectionsSectionTypeEnum;
  return foundation::model::EnumTable<E, 2>{"GetDocumentFormModelPrintViewSectionsSectionTypeEnum", {{
      {E::header, "header"},
      {E::footer, "footer"},
  }}};
}

using GetDocumentFormModelPrintViewSectionsSectionTypeEnumTypeTransformer = foundation::model::EnumTypeTransformer<GetDocumentFormModelPrintViewSectionsSectionTypeEnum>;

// The first value, allPages, is what a value-initialized enumerator would hold. The member using
// this enum is optional, though, so an unset allocation is empty rather than allPages.
enum class GetDocumentFormModelPrintViewSectionsSectionAllocationEnum { allPages, firstPages, allExceptFirstPages, alternativeHeader };

constexpr auto enumTable(GetDocumentFormModelPrintViewSectionsSectionAllocationEnum) {
  using E = GetDocumentFormModelPrintViewSectionsSectionAllocationEnum;
  return foundation::model::EnumTable<E, 4>{"GetDocumentFormModelPrintViewSectionsSectionAllocationEnum", {{
      {E::allPages, "allPages"},
      {E::firstPages, "firstPages"},
      {E::allExceptFirstPages, "allExceptFirstPages"},
      {E::alternativeHeader, "alternativeHeader"},
  }}};
}

using GetDocumentFormModelPrintViewSectionsSectionAllocationEnumTypeTransformer = foundation::model::EnumTypeTransformer<GetDocumentFormModelPrintViewSectionsSectionAllocationEnum>;

struct GetDocumentFormModelPrintViewSections {
  std::optional<GetDocumentFormModelPrintViewSectionsSectionTypeEnum> sectionType;
  std::optional<GetDocumentFormModelPrintViewSectionsSectionAllocationEnum> sectionAllocation;
  std::vector<GetDocumentFormModelPrintViewRows> rows;

  static constexpr std::string_view className = "GetDocumentFormModelPrintViewSections";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("sectionType", &GetDocumentFormModelPrintViewSections::sectionType),
        fm::optional("sectionAllocation", &GetDocumentFormModelPrintViewSections::sectionAllocation),
        fm::list("rows", &GetDocumentFormModelPrintViewSections::rows)};
  }

  WD_MODEL_OPERATIONS(GetDocumentFormModelPrintViewSections)
};

}  // namespace wd_api_v1
