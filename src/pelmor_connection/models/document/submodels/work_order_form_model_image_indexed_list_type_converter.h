#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "pelmor_connection/models/document/submodels/work_order_form_model_image_indexed.h"

namespace pelmor_connection {

// Column "images" of the offline work-order form table: a JSON array of WorkOrderFormModelImageIndexed
// objects, the text "null" or SQL NULL.
class WorkOrderFormModelImageIndexedListTypeConverter {
 public:
  // Nothing for SQL NULL (nothing) and the text "null". Throws FormatException for text that is no JSON,
  // TypeError for JSON that is no array or holds a non-object, and what the record reader throws for members
  // it rejects.
  std::optional<std::vector<WorkOrderFormModelImageIndexed>> fromSql(
      std::optional<std::string_view> stored) const;
};

inline constexpr WorkOrderFormModelImageIndexedListTypeConverter
    kWorkOrderFormModelImageIndexedListTypeConverter{};

}  // namespace pelmor_connection
