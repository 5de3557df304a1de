#pragma once

#include "foundation/model_fields.h"

namespace pelmor_connection {

// Orientation of a work-order form line field.
enum class FieldLineOrientationEnum { horizontal, vertical };

constexpr auto enumTable(FieldLineOrientationEnum) {
  using E = FieldLineOrientationEnum;
  return foundation::model::EnumTable<E, 2>{"FieldLineOrientationEnum",
                                            {{{E::horizontal, "horizontal"}, {E::vertical, "vertical"}}}};
}

}  // namespace pelmor_connection
