/*
 * Holds one print view section: the optional enums sectionType and sectionAllocation and an
 * optional list of rows. It is built from Fields and read through const getters.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/document/enums/section_allocation_enum.h"
#include "pelmor_connection/models/document/enums/section_type_enum.h"
#include "pelmor_connection/models/document/submodels/work_order_form_model_print_view_section_row.h"

namespace pelmor_connection {

// A header or footer of a work-order form and the pages it is printed on.
class WorkOrderFormModelPrintViewSection {
 public:
  struct Fields {
    std::optional<SectionType> sectionType;
    std::optional<SectionAllocation> sectionAllocation;
    // Rows sit between section and field in the tree, which runs print view, section, row, field.
    std::optional<std::vector<WorkOrderFormModelPrintViewSectionRow>> rows;

    static constexpr std::string_view className = "WorkOrderFormModelPrintViewSection";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      // The keys match the member names one to one; all three entries are optional.
      return std::tuple{fm::optional("sectionType", &Fields::sectionType),
                        fm::optional("sectionAllocation", &Fields::sectionAllocation),
                        fm::optional("rows", &Fields::rows)};
    }
  };

  explicit WorkOrderFormModelPrintViewSection(Fields fields) : _fields(std::move(fields)) {}

  // Returns the optional enum as stored, so a missing type stays nothing instead of falling back
  // to a default value.
  const std::optional<SectionType>& sectionType() const { return _fields.sectionType; }
  const std::optional<SectionAllocation>& sectionAllocation() const { return _fields.sectionAllocation; }
  const std::optional<std::vector<WorkOrderFormModelPrintViewSectionRow>>& rows() const {
    return _fields.rows;
  }

  WD_APP_RECORD_OPERATIONS(WorkOrderFormModelPrintViewSection)
  WD_APP_RECORD_READER(WorkOrderFormModelPrintViewSection)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
