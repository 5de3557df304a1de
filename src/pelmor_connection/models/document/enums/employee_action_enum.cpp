/*
 * Converts an optional EmployeeAction to its name and to the v0 number. An absent action gives no
 * text, but the v0 number 1, the same as read.
 */
#include "pelmor_connection/models/document/enums/employee_action_enum.h"

namespace pelmor_connection {

std::optional<std::string_view> EmployeeActionConverter::getString(std::optional<EmployeeAction> action) {
  if (!action) return std::nullopt;
  return foundation::model::wireValue(*action);
}

int64_t EmployeeActionConverter::getIntApiV0(std::optional<EmployeeAction> action) {
  if (!action) return 1;
  switch (*action) {
    case EmployeeAction::read:
      return 1;
    case EmployeeAction::finish:
      return 2;
    case EmployeeAction::reject:
      return 3;
  }
  // Reached only by a value outside the three enumerators; it also falls back to 1.
  return 1;
}

}  // namespace pelmor_connection
