/*
 * Defines two status enums with the same two cases: one for the recent-records cards and one for
 * the calendar card. Each has a table that maps its values to their names.
 */
#pragma once
// Whether the last fetch of a dashboard card was refused with status 403.

#include "foundation/model_fields.h"

namespace vidarivoz {

enum class ERecentRecordsRequestStatus { eRequestOK, eForbidden };

constexpr auto enumTable(ERecentRecordsRequestStatus) {
  using E = ERecentRecordsRequestStatus;
  // The 2 must match the number of pairs, so a new enum case needs both an entry and a larger
  // count.
  return foundation::model::EnumTable<E, 2>{"ERecentRecordsRequestStatus",
                                            {{{E::eRequestOK, "eRequestOK"}, {E::eForbidden, "eForbidden"}}}};
}

enum class ECalendarEventsServiceRequestStatus { eRequestOK, eForbidden };

constexpr auto enumTable(ECalendarEventsServiceRequestStatus) {
  using E = ECalendarEventsServiceRequestStatus;
  return foundation::model::EnumTable<E, 2>{"ECalendarEventsServiceRequestStatus",
                                            {{{E::eRequestOK, "eRequestOK"}, {E::eForbidden, "eForbidden"}}}};
}

}  // namespace vidarivoz
