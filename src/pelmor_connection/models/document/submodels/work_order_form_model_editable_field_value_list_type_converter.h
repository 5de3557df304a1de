#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "pelmor_connection/models/document/submodels/work_order_form_model_editable_field_value.h"

namespace pelmor_connection {

// Column "editable_fields_values" of the offline work-order form table: a JSON array of
// WorkOrderFormModelEditableFieldValue objects, the text "null" or SQL NULL.
class WorkOrderFormModelEditableFieldValueListTypeConverter {
 public:
  // Nothing for SQL NULL (nothing) and the text "null". Throws FormatException for text that is no JSON,
  // TypeError for JSON that is no array or holds a non-object, and what the record reader throws for members
  // it rejects.
  std::optional<std::vector<WorkOrderFormModelEditableFieldValue>> fromSql(
      std::optional<std::string_view> stored) const;
};

inline constexpr WorkOrderFormModelEditableFieldValueListTypeConverter
    kWorkOrderFormModelEditableFieldValueListTypeConverter{};

}  // namespace pelmor_connection
