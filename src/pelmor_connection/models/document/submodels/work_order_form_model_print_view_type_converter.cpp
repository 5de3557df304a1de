/*
 * Turns the stored print_view column into one print view record: offlineColumnText decides whether
 * text is present, then offlineColumnRecord reads it as a single object.
 */
#include "pelmor_connection/models/document/submodels/work_order_form_model_print_view_type_converter.h"

#include "pelmor_connection/models/offline_column.h"

namespace pelmor_connection {

std::optional<WorkOrderFormModelPrintView> WorkOrderFormModelPrintViewTypeConverter::fromSql(
    std::optional<std::string_view> stored) const {
  const auto text = offlineColumnText(stored);
  if (!text) return std::nullopt;
  return offlineColumnRecord<WorkOrderFormModelPrintView>(*text);
}

}  // namespace pelmor_connection
