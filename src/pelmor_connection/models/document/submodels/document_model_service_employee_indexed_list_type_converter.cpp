/*
 * Decodes the offline service_employees column. offlineColumnText filters the raw value, and only
 * a remaining text is parsed by offlineColumnRecordList into a vector of
 * DocumentModelServiceEmployeeIndexed records.
 */
#include "pelmor_connection/models/document/submodels/document_model_service_employee_indexed_list_type_converter.h"

#include "pelmor_connection/models/offline_column.h"

namespace pelmor_connection {

std::optional<std::vector<DocumentModelServiceEmployeeIndexed>>
DocumentModelServiceEmployeeIndexedListTypeConverter::fromSql(std::optional<std::string_view> stored) const {
  const auto text = offlineColumnText(stored);
  if (!text) return std::nullopt;
  return offlineColumnRecordList<DocumentModelServiceEmployeeIndexed>(*text);
}

}  // namespace pelmor_connection
