/*
 * Holds one section row: four optional integers for height, number, offset and page, and an
 * optional list of field records. It is built from Fields and read through const getters.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/document/submodels/work_order_form_model_print_view_section_field.h"

namespace pelmor_connection {

// One row of a work-order form section.
class WorkOrderFormModelPrintViewSectionRow {
 public:
  struct Fields {
    std::optional<int64_t> rowHeight;
    std::optional<int64_t> rowNumber;
    std::optional<int64_t> rowOffset;
    std::optional<int64_t> pageNumber;
    // This member is named fields, like the struct Fields that holds it, and its key in the table
    // is also fields.
    std::optional<std::vector<WorkOrderFormModelPrintViewSectionField>> fields;

    static constexpr std::string_view className = "WorkOrderFormModelPrintViewSectionRow";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{
          fm::optional("rowHeight", &Fields::rowHeight), fm::optional("rowNumber", &Fields::rowNumber),
          fm::optional("rowOffset", &Fields::rowOffset), fm::optional("pageNumber", &Fields::pageNumber),
          fm::optional("fields", &Fields::fields)};
    }
  };

  explicit WorkOrderFormModelPrintViewSectionRow(Fields fields) : _fields(std::move(fields)) {}

  // The integer getters pass the optional through, so a row without rowHeight stays nothing rather
  // than zero.
  const std::optional<int64_t>& rowHeight() const { return _fields.rowHeight; }
  const std::optional<int64_t>& rowNumber() const { return _fields.rowNumber; }
  const std::optional<int64_t>& rowOffset() const { return _fields.rowOffset; }
  const std::optional<int64_t>& pageNumber() const { return _fields.pageNumber; }
  // fields() returns the row's list of field records, not the Fields struct, which stays private
  // in _fields.
  const std::optional<std::vector<WorkOrderFormModelPrintViewSectionField>>& fields() const {
    return _fields.fields;
  }

  WD_APP_RECORD_OPERATIONS(WorkOrderFormModelPrintViewSectionRow)
  WD_APP_RECORD_READER(WorkOrderFormModelPrintViewSectionRow)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
