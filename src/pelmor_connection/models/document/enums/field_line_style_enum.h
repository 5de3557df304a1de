/*
 * Defines the five line styles of work-order form fields and their text names, each spelled like
 * its enumerator.
 */
#pragma once

#include "foundation/model_fields.h"

namespace pelmor_connection {

// Line style of a work-order form field.
enum class FieldLineStyleEnum { solid, dash, dot, dashDot, dashDotDot };

constexpr auto enumTable(FieldLineStyleEnum) {
  using E = FieldLineStyleEnum;
  // The count 5 matches the enumerators, so a new style needs a row here too.
  return foundation::model::EnumTable<E, 5>{"FieldLineStyleEnum",
                                            {{{E::solid, "solid"},
                                              {E::dash, "dash"},
                                              {E::dot, "dot"},
                                              {E::dashDot, "dashDot"},
                                              {E::dashDotDot, "dashDotDot"}}}};
}

}  // namespace pelmor_connection
