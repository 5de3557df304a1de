#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "foundation/model_fields.h"

namespace pelmor_connection {

// The state of a service document's work order in the application that fills the work-order form.
enum class WorkOrderState { notPrepared, prepared, edited, ready, rejected, imported };

constexpr auto enumTable(WorkOrderState) {
  using E = WorkOrderState;
  return foundation::model::EnumTable<E, 6>{"WorkOrderState",
                                            {{{E::notPrepared, "notPrepared"},
                                              {E::prepared, "prepared"},
                                              {E::edited, "edited"},
                                              {E::ready, "ready"},
                                              {E::rejected, "rejected"},
                                              {E::imported, "imported"}}}};
}

// Names (also the v1 and stored texts) and v0 numbers (0 to 5, in declaration order) of work-order states.
class WorkOrderStateConverter {
 public:
  WorkOrderStateConverter() = delete;

  static std::optional<WorkOrderState> getWorkOrderStateFromString(std::optional<std::string_view> text);
  static std::optional<WorkOrderState> getWorkOrderStateFromInt(std::optional<int64_t> number);
};

// Column "work_order_state" of the offline documents table: a state name, the text "null" or SQL NULL.
class WorkOrderStateDBConverter {
 public:
  // Nothing for SQL NULL (nothing), the text "null" and any text that names no state; never throws.
  std::optional<WorkOrderState> fromSql(std::optional<std::string_view> stored) const;
};

}  // namespace pelmor_connection
