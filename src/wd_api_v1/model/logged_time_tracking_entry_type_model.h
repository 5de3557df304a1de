/*
 * Declares the two-value enum that the logged time tracking post models use for their entry type,
 * and the table that pairs each value with its JSON string.
 */
#pragma once

#include "foundation/model_fields.h"

namespace wd_api_v1 {

enum class LoggedTimeTrackingEntryTypeModel { range, duration };

constexpr auto enumTable(LoggedTimeTrackingEntryTypeModel) {
  using E = LoggedTimeTrackingEntryTypeModel;
  // The 2 must equal the number of pairs listed. A new value needs both a new pair and a raised
  // count.
  return foundation::model::EnumTable<E, 2>{"LoggedTimeTrackingEntryTypeModel", {{
      {E::range, "range"},
      {E::duration, "duration"},
  }}};
}

using LoggedTimeTrackingEntryTypeModelTypeTransformer = foundation::model::EnumTypeTransformer<LoggedTimeTrackingEntryTypeModel>;

}  // namespace wd_api_v1
