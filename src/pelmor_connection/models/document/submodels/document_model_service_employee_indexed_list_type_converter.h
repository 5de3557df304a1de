#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "pelmor_connection/models/document/submodels/document_model_service_employee_indexed.h"

namespace pelmor_connection {

// Column "service_employees" of the offline documents table: a JSON array of
// DocumentModelServiceEmployeeIndexed objects, the text "null" or SQL NULL.
class DocumentModelServiceEmployeeIndexedListTypeConverter {
 public:
  // Nothing for SQL NULL (nothing) and the text "null". Throws FormatException for text that is no JSON,
  // TypeError for JSON of another shape, and what the record reader throws for members it rejects.
  std::optional<std::vector<DocumentModelServiceEmployeeIndexed>> fromSql(
      std::optional<std::string_view> stored) const;
};

}  // namespace pelmor_connection
