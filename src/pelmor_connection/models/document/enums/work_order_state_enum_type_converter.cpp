/*
 * Converts v1 texts, v0 numbers and offline column values into WorkOrderState. The stored column
 * first goes through offlineColumnText and then takes the same text lookup as the v1 path, so both
 * paths decode names the same way.
 */
#include "pelmor_connection/models/document/enums/work_order_state_enum_type_converter.h"

#include <array>

#include "pelmor_connection/models/offline_column.h"

namespace pelmor_connection {

std::optional<WorkOrderState> WorkOrderStateConverter::getWorkOrderStateFromString(
    std::optional<std::string_view> text) {
  if (!text) return std::nullopt;
  return foundation::model::enumFromText<WorkOrderState>(*text);
}

std::optional<WorkOrderState> WorkOrderStateConverter::getWorkOrderStateFromInt(
    std::optional<int64_t> number) {
  using E = WorkOrderState;
  // Index = v0 number.
  static constexpr std::array<E, 6> byNumber{E::notPrepared, E::prepared, E::edited,
                                             E::ready,       E::rejected, E::imported};
  // Rejects a missing number, negatives and anything from 6 up before indexing. For example, 3
  // gives ready, while 6 and -1 give nothing.
  if (!number || *number < 0 || *number >= static_cast<int64_t>(byNumber.size())) return std::nullopt;
  return byNumber[static_cast<std::size_t>(*number)];
}

std::optional<WorkOrderState> WorkOrderStateDBConverter::fromSql(
    std::optional<std::string_view> stored) const {
  return WorkOrderStateConverter::getWorkOrderStateFromString(offlineColumnText(stored));
}

}  // namespace pelmor_connection
