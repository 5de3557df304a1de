/*
 * Holds a work-order form as an immutable value, with four optional members: its document number,
 * the print view layout, the list of editable field values and the list of indexed images.
 * fieldTable maps each member to its key, and the const accessors return the optionals unchanged.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/document/submodels/work_order_form_model_editable_field_value.h"
#include "pelmor_connection/models/document/submodels/work_order_form_model_image_indexed.h"
#include "pelmor_connection/models/document/submodels/work_order_form_model_print_view.h"

namespace pelmor_connection {

// The work-order form of a service document: layout, entered values and images.
class WorkOrderFormModel {
 public:
  struct Fields {
    // Optional here, unlike DocumentModel's Required documentNumber, so a form can exist without
    // one.
    std::optional<std::string> documentNumber;
    std::optional<WorkOrderFormModelPrintView> printView;
    // Each entry is one WorkOrderFormModelEditableFieldValue, whose fieldID is required. Nothing
    // and an empty vector are distinct results.
    std::optional<std::vector<WorkOrderFormModelEditableFieldValue>> editableFieldsValues;
    // Entries are WorkOrderFormModelImageIndexed records, kept in the order they were given.
    std::optional<std::vector<WorkOrderFormModelImageIndexed>> images;

    static constexpr std::string_view className = "WorkOrderFormModel";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::optional("documentNumber", &Fields::documentNumber),
                        fm::optional("printView", &Fields::printView),
                        fm::optional("editableFieldsValues", &Fields::editableFieldsValues),
                        fm::optional("images", &Fields::images)};
    }
  };

  explicit WorkOrderFormModel(Fields fields) : _fields(std::move(fields)) {}

  const std::optional<std::string>& documentNumber() const { return _fields.documentNumber; }
  const std::optional<WorkOrderFormModelPrintView>& printView() const { return _fields.printView; }
  const std::optional<std::vector<WorkOrderFormModelEditableFieldValue>>& editableFieldsValues() const {
    return _fields.editableFieldsValues;
  }
  const std::optional<std::vector<WorkOrderFormModelImageIndexed>>& images() const { return _fields.images; }

  WD_APP_RECORD_OPERATIONS(WorkOrderFormModel)
  WD_APP_RECORD_READER(WorkOrderFormModel)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
