#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "pelmor_connection/models/document/submodels/work_order_form_model_print_view.h"

namespace pelmor_connection {

// Column "print_view" of the offline work-order form table: a JSON WorkOrderFormModelPrintView object, the
// text "null" or SQL NULL.
class WorkOrderFormModelPrintViewTypeConverter {
 public:
  // Nothing for SQL NULL (nothing) and the text "null". Throws FormatException for text that is no JSON,
  // TypeError for JSON that is no object, and what the record reader throws for members it rejects.
  std::optional<WorkOrderFormModelPrintView> fromSql(std::optional<std::string_view> stored) const;
};

inline constexpr WorkOrderFormModelPrintViewTypeConverter kWorkOrderFormModelPrintViewTypeConverter{};

}  // namespace pelmor_connection
