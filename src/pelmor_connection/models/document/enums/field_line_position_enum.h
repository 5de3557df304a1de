#pragma once

#include "foundation/model_fields.h"

namespace pelmor_connection {

// Position of a line within a work-order form field.
enum class FieldLinePositionEnum { top, bottom };

constexpr auto enumTable(FieldLinePositionEnum) {
  using E = FieldLinePositionEnum;
  return foundation::model::EnumTable<E, 2>{"FieldLinePositionEnum",
                                            {{{E::top, "top"}, {E::bottom, "bottom"}}}};
}

}  // namespace pelmor_connection
