#pragma once

#include "foundation/model_fields.h"

namespace pelmor_connection {

// Text alignment of a work-order form field.
enum class FieldAlignmentEnum { left, center, right };

constexpr auto enumTable(FieldAlignmentEnum) {
  using E = FieldAlignmentEnum;
  return foundation::model::EnumTable<E, 3>{
      "FieldAlignmentEnum", {{{E::left, "left"}, {E::center, "center"}, {E::right, "right"}}}};
}

}  // namespace pelmor_connection
