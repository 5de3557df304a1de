#pragma once

#include "foundation/model_fields.h"

namespace pelmor_connection {

// Whether a work-order form section is a header or a footer.
enum class SectionType { header, footer };

constexpr auto enumTable(SectionType) {
  using E = SectionType;
  return foundation::model::EnumTable<E, 2>{"SectionType", {{{E::header, "header"}, {E::footer, "footer"}}}};
}

}  // namespace pelmor_connection
