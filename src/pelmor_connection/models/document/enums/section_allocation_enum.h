/*
 * Defines the four page allocations of work-order form sections and their text names, each spelled
 * like its enumerator.
 */
#pragma once

#include "foundation/model_fields.h"

namespace pelmor_connection {

// The pages on which a work-order form section is printed.
enum class SectionAllocation { allPages, firstPages, allExceptFirstPages, alternativeHeader };

constexpr auto enumTable(SectionAllocation) {
  using E = SectionAllocation;
  // The count 4 matches the four enumerators, so a new allocation needs a row here as well.
  return foundation::model::EnumTable<E, 4>{"SectionAllocation",
                                            {{{E::allPages, "allPages"},
                                              {E::firstPages, "firstPages"},
                                              {E::allExceptFirstPages, "allExceptFirstPages"},
                                              {E::alternativeHeader, "alternativeHeader"}}}};
}

}  // namespace pelmor_connection
