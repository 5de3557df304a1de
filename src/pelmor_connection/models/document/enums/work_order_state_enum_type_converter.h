#pragma once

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

}  // namespace pelmor_connection
