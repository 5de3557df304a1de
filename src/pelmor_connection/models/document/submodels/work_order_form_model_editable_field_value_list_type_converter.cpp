/*
 * Turns the stored editable_fields_values column into a list of editable field values:
 * offlineColumnText first decides whether any text is there, then offlineColumnRecordList reads
 * each member.
 */
#include "pelmor_connection/models/document/submodels/work_order_form_model_editable_field_value_list_type_converter.h"

#include "pelmor_connection/models/offline_column.h"

namespace pelmor_connection {

std::optional<std::vector<WorkOrderFormModelEditableFieldValue>>
WorkOrderFormModelEditableFieldValueListTypeConverter::fromSql(std::optional<std::string_view> stored) const {
  const auto text = offlineColumnText(stored);
  if (!text) return std::nullopt;
  return offlineColumnRecordList<WorkOrderFormModelEditableFieldValue>(*text);
}

}  // namespace pelmor_connection
